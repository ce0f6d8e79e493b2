/*
 * Draws small scenes into an off-screen target and judges them by the pixels read back and by the
 * renderer's counters. A test fills a RenderFrame with cameras and things to draw, and the
 * fixture's Draw renders it and returns the bitmap. The frame refers to meshes and materials by
 * pointer, so they must live until Draw returns. The counters describe the latest Draw and have to
 * be read before the next one.
 */
#include "engine/render/renderer.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/vector_relational.hpp>
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// The pixel positions written as plain numbers in the tests assume this size.
constexpr int kSize = 96;
const glm::vec4 kBlack{0, 0, 0, 1};

/// A camera at z = -5 looking along +z at the origin.
CameraView FrontCamera(std::optional<glm::vec4> clear = kBlack) {
    // At a distance of 5, one unit covers about 48 / tan(22.5 degrees) / 5 = 23 pixels, which is
    // the scale behind the positions sampled below.
    return {.view = ViewMatrix({0, 0, -5}, glm::quat(1, 0, 0, 0)),
            .projection = PerspectiveProjection(45, 1.0f, 0.1f, 50),
            .clearColor = clear};
}

class RendererTest : public RenderTest {
protected:
    // The target is new for each call while the renderer is shared, so its counters can still be
    // read after the target is gone.
    Bitmap Draw(const RenderFrame& frame, int samples = 4) {
        RenderTarget target(kSize, kSize, samples);
        renderer.Render(target, frame);
        return target.ReadPixels();
    }

    // gtest constructs the fixture before SetUp makes the context current, so the constructors of
    // these members cannot count on a current context.
    Renderer renderer;
    Mesh sphere{MeshData::Sphere(1.0f)};
    Material white;
};

TEST_F(RendererTest, LitSphereIsBrighterOnTheLightSide) {
    RenderFrame frame;
    frame.cameras.push_back(FrontCamera());
    frame.lighting.direction = {1, 0, 0};  // from the left, towards +x
    // Rim light would brighten the sphere's edges and blur the difference between the two sides.
    frame.lighting.rimStrength = 0;
    frame.items.push_back({.mesh = &sphere, .material = &white});
    Bitmap image = Draw(frame);
    // Both samples lie 20 pixels from the centre, inside a radius of about 23.6. Brightness sums
    // three channels, so the margin of 150 is out of 765.
    int left = Brightness(PixelAt(image, kSize / 2 - 20, kSize / 2));
    int right = Brightness(PixelAt(image, kSize / 2 + 20, kSize / 2));
    EXPECT_GT(left, right + 150) << "left " << left << " right " << right;
    EXPECT_GT(Brightness(PixelAt(image, kSize / 2 + 20, kSize / 2)), 60) << "the cool ambient lights the far side";
    EXPECT_EQ(PixelAt(image, 2, 2), glm::ivec4(0, 0, 0, 255)) << "the clear colour around it";
}

TEST_F(RendererTest, OutlineSurroundsTheMeshInItsColour) {
    RenderFrame frame;
    frame.cameras.push_back(FrontCamera());
    frame.items.push_back({.mesh = &sphere, .material = &white, .outline = Outline{{1, 0, 1, 1}, 0.25f}});
    Bitmap image = Draw(frame);
    // The sphere's edge is about 23.6 px from the centre and the line reaches out to about 29.5 px, all round.
    int c = kSize / 2;
    // The offsets look uneven because pixel centres lie at half positions: c + 26 and c - 27 are
    // both 26.5 pixels from the middle.
    for (glm::ivec2 p : {glm::ivec2{c + 26, c}, {c - 27, c}, {c, c + 26}, {c, c - 27}}) {
        EXPECT_EQ(PixelAt(image, p.x, p.y), glm::ivec4(255, 0, 255, 255)) << p.x << "," << p.y;
    }
    EXPECT_NE(PixelAt(image, c, c), glm::ivec4(255, 0, 255, 255)) << "no outline over the mesh itself";
    EXPECT_EQ(PixelAt(image, c + 34, c), glm::ivec4(0, 0, 0, 255)) << "and nothing far out";

    // A second sphere in front and to the right: its line crosses the first one, unless both are one group.
    for (int group : {0, 7}) {
        RenderFrame pair;
        pair.cameras.push_back(FrontCamera());
        Outline line{{1, 0, 1, 1}, 0.25f, group};
        pair.items.push_back({.mesh = &sphere, .material = &white, .outline = line});
        pair.items.push_back({.mesh = &sphere,
                              .material = &white,
                              .model = glm::translate(glm::mat4(1), {0.9f, 0, -1.8f}),
                              .outline = line});
        // Pixel 37 is 10.5 pixels left of the middle, well inside the first sphere. The second
        // sphere's own edge ends about 4 pixels left of the middle, so magenta here can come only
        // from its line.
        bool lineInside = PixelAt(Draw(pair), 37, c) == glm::ivec4(255, 0, 255, 255);
        // Group 0 means no group: the line shows over the other sphere. Two items that share group
        // 7 get a line round their joint shape.
        EXPECT_EQ(lineInside, group == 0) << "group " << group;
    }
}

TEST_F(RendererTest, SkyHasItsTopColourAtTheTopAndHorizonAtTheBottom) {
    RenderFrame frame;
    // Without a clear colour the sky alone has to fill the background.
    CameraView camera = FrontCamera(std::nullopt);
    camera.sky = SkyGradient{{0.2f, 0.4f, 1.0f, 1}, {1.0f, 0.8f, 0.6f, 1}};
    frame.cameras.push_back(camera);
    Bitmap image = Draw(frame);
    // Allows each channel to be off by 4 out of 255, for rounding and because the sampled pixels
    // lie slightly inside the edges.
    auto near = [](glm::ivec4 a, glm::ivec4 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec4(4))); };
    EXPECT_TRUE(near(PixelAt(image, 10, kSize - 1), {51, 102, 255, 255})) << "top";
    EXPECT_TRUE(near(PixelAt(image, 10, 0), {255, 204, 153, 255})) << "bottom";
    // Halfway up, the two colours mix evenly: (51 + 255) / 2 = 153 in red, 153 in green and 204 in
    // blue.
    glm::ivec4 middle = PixelAt(image, 10, kSize / 2);
    EXPECT_TRUE(near(middle, {153, 153, 204, 255})) << middle.r << " " << middle.g << " " << middle.b;

    // A band held low: the top colour from a quarter up, the horizon only at the very bottom.
    camera.sky->low = -0.25f;
    camera.sky->high = 0.25f;
    // The frame holds a copy of the camera, so the changed band has to be put in again.
    frame.cameras = {camera};
    Bitmap low = Draw(frame);
    EXPECT_TRUE(near(PixelAt(low, 10, kSize / 2), {51, 102, 255, 255})) << "the top colour fills the middle";
    // The picture's bottom edge is at height 0, halfway through a band from -0.25 to 0.25, so it
    // shows the even mix of both colours.
    glm::ivec4 bottom = PixelAt(low, 10, 0);
    EXPECT_TRUE(near(bottom, {153, 153, 204, 255})) << bottom.r << " " << bottom.g << " " << bottom.b;
}

TEST_F(RendererTest, MultisamplingSmoothsAnEdge) {
    Mesh box(MeshData::Box({2, 2, 2}));
    Material unlit(ShaderKind::Unlit);
    RenderFrame frame;
    frame.cameras.push_back(FrontCamera());
    // The tilt makes the edges cut through pixels; edges along the pixel rows could hide the
    // difference between 1 and 4 samples.
    glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(20.0f), glm::vec3(0, 0, 1));
    frame.items.push_back({.mesh = &box, .material = &unlit, .model = turned});
    // An unlit white box on black gives a red value near 0 or 255 unless a pixel mixes both, so
    // values from 11 to 244 mark edge pixels.
    auto partlyCovered = [](const Bitmap& image) {
        int count = 0;
        for (size_t i = 0; i < image.rgba.size(); i += 4) count += image.rgba[i] > 10 && image.rgba[i] < 245;
        return count;
    };
    int aliased = partlyCovered(Draw(frame, 1));
    int smoothed = partlyCovered(Draw(frame, 4));
    EXPECT_EQ(aliased, 0);
    EXPECT_GT(smoothed, 60) << "a tilted square's four edges are blended with the background";
}

TEST_F(RendererTest, CullingDropsWhatTheCameraCannotSee) {
    RenderFrame frame;
    frame.cameras.push_back(FrontCamera());
    // Clears bit 5, so this camera skips layer 5.
    frame.cameras.back().cullingMask = ~(1u << 5);
    frame.items.push_back({.mesh = &sphere, .material = &white});
    frame.items.push_back({.mesh = &sphere, .material = &white, .model = glm::translate(glm::mat4(1), {30, 0, 0})});
    frame.items.push_back({.mesh = &sphere, .material = &white, .model = glm::translate(glm::mat4(1), {0, 0, -10})});
    frame.items.push_back({.mesh = &sphere, .material = &white, .layer = 5});
    Draw(frame);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    // Four items went in and one was drawn. The one on the masked layer is left out without being
    // counted as culled.
    EXPECT_EQ(renderer.Stats().itemsCulled, 2) << "beside the view and behind the camera";

    // A skinned item is judged by where its joints put it, not by its bind pose.
    MeshData skinnedData = MeshData::Sphere(1.0f);
    skinnedData.joints.assign(skinnedData.VertexCount(), glm::u16vec4(0));
    // Every vertex follows joint 0 with full weight, so that one matrix moves the whole sphere.
    skinnedData.weights.assign(skinnedData.VertexCount(), glm::vec4(1, 0, 0, 0));
    Mesh skinned(std::move(skinnedData));
    glm::mat4 farAway = glm::translate(glm::mat4(1), {30, 0, 0});
    RenderFrame posed;
    posed.cameras.push_back(FrontCamera());
    // The model matrix leaves the sphere in full view and only the joint takes it 30 units aside.
    // The span points at farAway, which has to live until Draw returns.
    posed.items.push_back({.mesh = &skinned, .material = &white, .joints = std::span(&farAway, 1)});
    Draw(posed);
    EXPECT_EQ(renderer.Stats().itemsCulled, 1);
}

TEST_F(RendererTest, CopiesOfOneMeshDrawInOneCallAndLookAsIfDrawnAlone) {
    // A mirror of -1 negates the x scale, which reverses the winding of the triangles; such a copy
    // cannot share the draw state of the others.
    auto at = [](float x, float y, float mirror = 1) {
        return glm::scale(glm::translate(glm::mat4(1), {x, y, 0}), {0.5f * mirror, 0.5f, 0.5f});
    };
    auto near = [](glm::ivec4 a, glm::ivec4 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec4(2))); };
    RenderFrame alone;
    alone.cameras.push_back(FrontCamera());
    // Placed exactly like the right-hand copy below, so the two pictures can be compared pixel by
    // pixel.
    alone.items.push_back({.mesh = &sphere, .material = &white, .model = at(1.3f, 0)});
    Bitmap lone = Draw(alone);
    ASSERT_EQ(renderer.Stats().drawCalls, 1);

    RenderFrame copies;
    copies.cameras.push_back(FrontCamera());
    for (float x : {-1.3f, 0.0f, 1.3f})
        copies.items.push_back({.mesh = &sphere, .material = &white, .model = at(x, 0)});
    copies.items.push_back({.mesh = &sphere, .material = &white, .model = at(0, 1.3f, -1)});  // mirrored: its own call
    copies.items.push_back({.mesh = &sphere, .material = &white, .model = at(0, -1.3f), .outline = Outline{}});
    Bitmap image = Draw(copies);
    // One call for the three plain copies, one for the mirrored sphere, and two for the outlined
    // one with its line.
    EXPECT_EQ(renderer.Stats().drawCalls, 4) << "the three copies, the mirrored one, the outlined one and its line";
    // Three points on the right-hand copy, whose centre is at 48 + 1.3 * 23.2, or about pixel 78.
    for (glm::ivec2 p : {glm::ivec2{78, 48}, {84, 52}, {72, 44}}) {
        EXPECT_TRUE(near(PixelAt(image, p.x, p.y), PixelAt(lone, p.x, p.y))) << "lit as when alone at " << p.x;
    }
    for (glm::ivec2 p : {glm::ivec2{18, 48}, {48, 48}, {48, 78}, {48, 18}}) {
        EXPECT_GT(Brightness(PixelAt(image, p.x, p.y)), 100) << "a sphere at " << p.x << "," << p.y;
    }
}

TEST_F(RendererTest, BlendedItemsDrawBackToFrontAfterOpaqueOnes) {
    Material red(ShaderKind::Unlit), green(ShaderKind::Unlit), blue(ShaderKind::Unlit);
    red.SetColor("_Color", {1, 0, 0, 0.5f});
    red.blend = BlendMode::Alpha;
    green.SetColor("_Color", {0, 1, 0, 0.5f});
    green.blend = BlendMode::Alpha;
    blue.SetColor("_Color", {0, 0, 1, 1});
    RenderFrame frame;
    frame.cameras.push_back(FrontCamera());
    // Given front to back; drawn behind-first, so the nearer green lands on top of red, both over the blue wall.
    frame.items.push_back({.mesh = &sphere, .material = &green, .model = glm::translate(glm::mat4(1), {0, 0, -1})});
    frame.items.push_back({.mesh = &sphere, .material = &red});
    Mesh wall(MeshData::Box({8, 8, 0.1f}));
    frame.items.push_back({.mesh = &wall, .material = &blue, .model = glm::translate(glm::mat4(1), {0, 0, 3})});
    // Mixing by halves gives red over blue as (0.5, 0, 0.5), then green over that as (0.25, 0.5,
    // 0.25). In the wrong order red would end at 0.5 and green at 0.25, and the first check would
    // fail.
    glm::ivec4 p = PixelAt(Draw(frame), kSize / 2, kSize / 2);
    EXPECT_GT(p.g, p.r) << "green in front";
    EXPECT_GT(p.r, 40) << "red shows through";
    EXPECT_GT(p.b, 40) << "the opaque wall was there first";
}

TEST_F(RendererTest, SpritesParticlesAndTextShareDrawCallsByTexture) {
    std::vector<BillboardParticle> puffs(50, BillboardParticle{.size = 0.1f});
    // The row of puffs lies at y = -1, away from the glyphs and the sprite, so it cannot cover the
    // pixel sampled at the end.
    for (size_t i = 0; i < puffs.size(); ++i) puffs[i].position = {static_cast<float>(i) * 0.02f - 0.5f, -1, 0};
    std::vector<WorldGlyph> glyphs{{.min = {0, 0}, .max = {0.2f, 0.3f}, .uvMax = {1, 1}},
                                   {.min = {0.25f, 0}, .max = {0.45f, 0.3f}, .uvMax = {1, 1}}};
    RenderFrame frame;
    frame.cameras.push_back(FrontCamera());
    frame.particles.push_back({.particles = puffs});
    frame.sprites.push_back({.model = glm::translate(glm::mat4(1), {1, 1, 0})});
    frame.texts.push_back({.glyphs = glyphs, .color = {1, 0, 0, 1}});
    Bitmap image = Draw(frame);
    EXPECT_EQ(renderer.Stats().drawCalls, 1) << "no texture anywhere: one batch";
    // The particle set counts as one item however many puffs it has, as do the sprite and the text
    // with its two glyphs.
    EXPECT_EQ(renderer.Stats().itemsDrawn, 3);
    // This pixel is about 0.11 units right of and above the origin, inside the first glyph's 0.2
    // by 0.3 box.
    EXPECT_GT(PixelAt(image, kSize / 2 + 2, kSize / 2 + 2).r, 200) << "the first glyph is drawn in red";
}

}  // namespace
}  // namespace engine::testing
