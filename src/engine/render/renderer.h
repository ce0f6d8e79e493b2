#pragma once
/// Draws a 3D frame into a RenderTarget from a plain description: cameras, one light, meshes, sprites, particles
/// and 3D text. It knows no scene graph; the scene's components fill a RenderFrame each frame. For every camera, in
/// order: clear or not, the gradient sky, opaque items (by sort order), then blended ones back to front. Items
/// outside a camera's frustum or culling mask are skipped. Not the UI canvas: see batch2d.h.
///
///     RenderFrame frame;
///     frame.cameras.push_back({.view = ViewMatrix(eye, rotation),
///                              .projection = PerspectiveProjection(50, 1080.0f / 1920, 0.1f, 200),
///                              .sky = SkyGradient{top, horizon}});
///     frame.items.push_back({.mesh = &hand, .material = &skin, .model = m, .joints = jointMatrices,
///                            .outline = Outline{{1, 0.9f, 0.2f, 1}, 0.02f}});
///     renderer.Render(screen, frame);
///     int calls = renderer.Stats().drawCalls;

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class RenderTarget;
class Texture;

/// A projection for this left-handed space (z away from the viewer); the field of view is vertical, in degrees.
glm::mat4 PerspectiveProjection(float fovYDegrees, float aspect, float nearPlane, float farPlane);
/// `halfHeight` world units from the centre to the top of the view.
glm::mat4 OrthographicProjection(float halfHeight, float aspect, float nearPlane, float farPlane);
/// The view matrix of a camera placed at `position`, turned by `rotation` (it looks along its own +z).
glm::mat4 ViewMatrix(glm::vec3 position, glm::quat rotation);

/// Two colours: `horizon` up to `low` and `top` from `high`, as fractions of the camera's viewport from its bottom,
/// blended in between. Either bound may lie outside 0..1.
struct SkyGradient {
    glm::vec4 top{0.24f, 0.61f, 0.94f, 1.0f};
    glm::vec4 horizon{0.80f, 0.94f, 1.0f, 1.0f};
    float low = 0;
    float high = 1;
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    /// x, y, width, height as fractions of the target, from the bottom left.
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    std::optional<glm::vec4> clearColor;  // none: keep what the target holds
    bool clearDepth = true;
    std::optional<SkyGradient> sky;      // drawn over the clear, behind everything
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws layer n
};

/// One directional light with a warm colour, a cool sky-and-ground ambient, a rim on the edges facing away from the
/// viewer, and fog that fades distant things into `fogColor` between `fogStart` and `fogEnd` (no fog when end <=
/// start).
struct Lighting {
    glm::vec3 direction{0.45f, -0.70f, 0.55f};  // the way the light travels; normalised when used
    glm::vec3 color{0.80f, 0.71f, 0.58f};
    glm::vec3 ambientSky{0.46f, 0.53f, 0.66f};
    glm::vec3 ambientGround{0.35f, 0.32f, 0.34f};
    glm::vec3 rimColor{0.80f, 0.90f, 1.0f};
    float rimStrength = 0.45f;
    float rimPower = 3.0f;
    glm::vec3 fogColor{0.80f, 0.94f, 1.0f};
    float fogStart = 25.0f;
    float fogEnd = 150.0f;
};

/// A bright line around a mesh: `width` in world units, pushed out along the surface. Items that share a non-zero
/// `group` (the parts of one hand) get one line around them all instead of lines where they overlap.
struct Outline {
    glm::vec4 color{1.0f, 0.95f, 0.35f, 1.0f};
    float width = 0.02f;
    int group = 0;
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;  // null: plain white Lit
    glm::mat4 model{1.0f};
    /// Skinning: each matrix takes a bind-pose vertex to the item's model space (joint's pose relative to the
    /// item, times its inverse bind matrix). At most kMaxJoints are used.
    std::span<const glm::mat4> joints;
    std::optional<Outline> outline;
    int layer = 0;      // 0..31
    int sortOrder = 0;  // lower first, within the opaque or the blended pass
};

/// A textured rectangle in the item's xy plane (facing -z), e.g. a cloud; drawn blended.
struct SpriteItem {
    const Texture* texture = nullptr;  // null: white
    glm::mat4 model{1.0f};
    glm::vec4 rect{-0.5f, -0.5f, 1.0f, 1.0f};  // x, y, width, height in the item's units
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 color{1.0f};
    BlendMode blend = BlendMode::Alpha;
    int layer = 0;
    int sortOrder = 0;
};

struct BillboardParticle {
    glm::vec3 position{0.0f};  // world
    float size = 1.0f;         // world units across
    glm::vec4 color{1.0f};
    float rotation = 0.0f;  // degrees about the view axis
};

/// Particles facing the camera, drawn in one call.
struct ParticleItem {
    const Texture* texture = nullptr;
    std::span<const BillboardParticle> particles;
    BlendMode blend = BlendMode::Alpha;
    int layer = 0;
    int sortOrder = 0;
};

/// A glyph of 3D text: a rectangle in the text's xy plane with its uv in the atlas.
struct WorldGlyph {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::vec4 color{1.0f};
};

struct TextItem {
    const Texture* atlas = nullptr;  // usually an alpha texture
    std::span<const WorldGlyph> glyphs;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    int layer = 0;
    int sortOrder = 0;
};

struct RenderFrame {
    std::vector<CameraView> cameras;
    Lighting lighting;
    std::vector<DrawItem> items;
    std::vector<SpriteItem> sprites;
    std::vector<ParticleItem> particles;
    std::vector<TextItem> texts;
};

struct RenderStats {
    int drawCalls = 0;
    int itemsDrawn = 0;  // meshes, sprites, particle items and texts, summed over cameras
    int itemsCulled = 0;
    int64_t triangles = 0;
};

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Needs a current GL context; without one it draws nothing and the stats stay zero.
    void Render(RenderTarget& target, const RenderFrame& frame);
    /// Of the last Render.
    const RenderStats& Stats() const { return stats; }

private:
    struct Gpu;
    struct Pass;
    std::unique_ptr<Gpu> gpu;
    RenderStats stats;
};

}  // namespace engine
