#pragma once
/// The UI canvas's drawing: quads in screen pixels (bottom-left origin) with uv, colour, texture and clipping.
/// Quads with the same texture share one draw call: a quad joins the last run of its texture when nothing added
/// after that run overlaps it, so the picture is the same as drawing each quad in order. Clipping is done per pixel
/// in the shader, so quads with different clip rectangles still batch. Alpha textures (glyphs) sample as white with
/// alpha and take the vertex colour. Also the geometry of simple, nine-sliced and filled images. Not 3D: see
/// renderer.h.
///
///     std::vector<Quad2D> quads;
///     AppendSlicedImage(quads, {40, 40, 400, 120}, {64, 64}, {0, 0, 1, 1}, {20, 20, 20, 20}, 1.0f, ToColor8(ink));
///     batch.Begin(screen);
///     batch.Add(quads, &buttonTexture, &scrollViewClip);
///     batch.Add(Quad2D::FromRect({0, 0, 100, 100}, {0, 0, 1, 1}, {255, 0, 0, 255}));   // no texture: plain colour
///     batch.End();

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class RenderTarget;
class Texture;

/// A rectangle in screen pixels from the bottom left.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

using Color8 = glm::u8vec4;
/// From 0..1 floats, clamped and rounded.
Color8 ToColor8(glm::vec4 color);

struct Vertex2D {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Color8 color{255, 255, 255, 255};
};

/// Corners in order bottom-left, top-left, top-right, bottom-right (any shape: canvas objects may be rotated).
/// A triangle is a quad whose last two corners are the same.
struct Quad2D {
    std::array<Vertex2D, 4> corners;

    /// `uv` is (u0, v0, u1, v1), v = 0 at the bottom of the picture.
    static Quad2D FromRect(const ScreenRect& rect, glm::vec4 uv = {0, 0, 1, 1}, Color8 color = {255, 255, 255, 255});
    static Quad2D FromRect(const ScreenRect& rect, glm::vec4 uv, glm::vec4 color) {
        return FromRect(rect, uv, ToColor8(color));
    }
};

class Batch2D {
public:
    Batch2D();
    Batch2D(const Batch2D&) = delete;
    Batch2D& operator=(const Batch2D&) = delete;
    ~Batch2D();

    /// Starts drawing over what `target` holds. Needs a current GL context; without one, quads are counted only.
    void Begin(RenderTarget& target);
    /// `texture` null draws plain vertex colour; `clip` null draws unclipped.
    void Add(const Quad2D& quad, const Texture* texture = nullptr, const ScreenRect* clip = nullptr);
    void Add(std::span<const Quad2D> quads, const Texture* texture = nullptr, const ScreenRect* clip = nullptr);
    /// Draws what is left.
    void End();

    /// Draw calls and quads since the last Begin.
    int DrawCalls() const { return drawCalls; }
    int Quads() const { return quadCount; }

private:
    struct Gpu;
    /// Quads of one texture that draw together, with each quad's extent (min x, min y, max x, max y), clip applied.
    struct Run {
        const Texture* texture = nullptr;
        std::vector<float> vertices;
        std::vector<glm::vec4> extents;
        glm::vec4 bounds{0.0f};
    };
    Run& RunFor(const Texture* texture, glm::vec4 extent);
    void Flush();

    std::unique_ptr<Gpu> gpu;
    std::vector<Run> runs;  // the first runCount are in use; the rest keep their storage for the next frame
    size_t runCount = 0;
    std::vector<float> upload;
    int pending = 0;
    int drawCalls = 0;
    int quadCount = 0;
    bool drawing = false;
    glm::vec2 targetSize{1.0f};
};

// ---- geometry of images

/// One quad covering `rect`.
void AppendImage(std::vector<Quad2D>& out, const ScreenRect& rect, glm::vec4 uv, Color8 color);

/// Borders in pixels of the texture: left, bottom, right, top.
struct SliceBorders {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// A nine-sliced image: corners keep their size (borders times `scale`), edges and centre stretch. When the rect is
/// smaller than its borders, the borders shrink together. `textureSize` is the whole texture's size in pixels.
void AppendSlicedImage(std::vector<Quad2D>& out, const ScreenRect& rect, glm::ivec2 textureSize, glm::vec4 uv,
                       SliceBorders borders, float scale, Color8 color, bool fillCenter = true);

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct ImageFill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1.0f;  // 0..1
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;  // radial only
};

/// The part of an image that `fill` leaves, with its uv cut to match.
void AppendFilledImage(std::vector<Quad2D>& out, const ScreenRect& rect, glm::vec4 uv, ImageFill fill, Color8 color);

}  // namespace engine
