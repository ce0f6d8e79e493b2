#pragma once
/// A picture on the GPU, for the 2D batch, materials, sprites and glyph atlases.
/// It keeps its pixels in memory and uploads them when first drawn, so it can be made, changed and destroyed with
/// no GL context at all, and it outlives the context safely. A picture that never changes may let go of its copy
/// once it is on the GPU (`keepPixels = false`); it then cannot be changed, and a new context needs a new texture
/// (`Sendable()` tells). Not for render-to-texture: see render_target.h.
///
///     Texture icon(image, {.filter = TextureFilter::Linear, .mipmaps = true});
///     Texture atlas = Texture::Alpha(1024, 1024);
///     atlas.UpdateAlpha(x, y, w, h, glyphBytes);           // rows top first, like an Bitmap
///     glm::vec4 uv = atlas.UvOfPixels(x, y, w, h);           // u0, v0, u1, v1 with v = 0 at the bottom

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/bitmap.h"

namespace engine {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };
/// An alpha texture samples as white with that alpha, so a glyph quad takes the colour of its vertices.
enum class TextureFormat { Rgba, Alpha };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
    bool keepPixels = true;  // false: the memory copy goes once the whole picture is on the GPU
};

class Texture {
public:
    explicit Texture(const Bitmap& image, TextureOptions options = {});
    /// An alpha-only texture; `alpha` is width * height bytes, rows top first, or empty for all zero.
    static Texture Alpha(int width, int height, std::span<const uint8_t> alpha = {}, TextureOptions options = {});
    /// One white pixel: what "no texture" draws with.
    static Texture White();

    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    const TextureOptions& Options() const { return options; }
    void SetOptions(TextureOptions value);

    /// Replaces a rectangle of an RGBA texture; (x, y) is the top-left pixel, as in an Bitmap. Parts outside are cut.
    void Update(int x, int y, const Bitmap& image);
    /// Replaces a rectangle of an alpha texture; `alpha` is w * h bytes, rows top first.
    void UpdateAlpha(int x, int y, int w, int h, std::span<const uint8_t> alpha);
    /// The uv rectangle (u0, v0, u1, v1) of a pixel rectangle given as in an Bitmap (top-left origin).
    glm::vec4 UvOfPixels(float x, float y, float w, float h) const;

    /// For the render classes: uploads when needed and binds to a texture unit.
    void Bind(int unit) const;
    /// Whether it can still be drawn in the current context: it has its pixels, or it is already there.
    bool Sendable() const;

private:
    Texture(int width, int height, TextureFormat format, TextureOptions options);
    void Release();
    void Upload() const;
    void UploadChanged() const;
    int BytesPerPixel() const { return format == TextureFormat::Rgba ? 4 : 1; }
    void CopyRows(int x, int y, int w, int h, const uint8_t* source, int sourceStride);

    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba;
    TextureOptions options;
    mutable std::vector<uint8_t> pixels;  // bottom row first, as GL takes them; empty once let go
    mutable unsigned id = 0;
    mutable uint64_t context = 0;
    mutable bool dirty = true;  // the whole picture must be sent
    mutable bool optionsDirty = true;
    mutable int changed[4] = {0, 0, 0, 0};  // x0, y0, x1, y1 in GL rows that a sub-update touched; empty when equal
};

}  // namespace engine
