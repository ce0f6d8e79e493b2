// A picture of the world's look, written for people to judge: a skinned hand with a bright outline in front of a
// wooden ladder that fades into a morning sky. It also reports how long the frame takes at the canvas size.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <png.h>

#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// Writes 8-bit RGBA rows from the top down. Returns false when the file cannot be opened, when
// libpng reports an error, or when closing fails.
bool WritePng(const Bitmap& image, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where setjmp then returns non-zero.
    // The calls below need no checks of their own, but this branch has to release the PNG
    // structures and the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<uint8_t*>(image.Pixel(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what is still buffered, so a write that fails this late is reported too.
    return std::fclose(file) == 0;
}

// Takes 0xRRGGBB and gives an opaque colour: 0xC98A4B becomes about (0.788, 0.541, 0.294, 1). Bits
// above the lowest 24 are ignored.
glm::vec4 Hex(uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1.0f};
}

/// A finger: a capsule along y with three joints that share its length, curling about x.
struct Finger {
    static constexpr int kJoints = 3;

    // Binds a capsule to the joints by height alone. The length must not be zero, as it divides
    // the vertex heights.
    static MeshData Make(float radius, float length) {
        MeshData mesh = MeshData::Capsule(radius, length, 20, 14);
        for (const glm::vec3& p : mesh.positions) {
            float s = (p.y / length + 0.5f) * kJoints;  // 0..3 along the finger
            // Joint j has its centre at s = j + 0.5 and its weight falls to zero one segment away.
            // At s = 1.25 the weights are 0.25, 0.75 and 0. Clamping s to 0.5..2.5 gives both ends
            // wholly to the outer joints and keeps the sum from reaching zero.
            glm::vec4 w(0.0f);
            for (int j = 0; j < kJoints; ++j)
                w[j] = std::max(0.0f, 1.0f - std::abs(std::clamp(s, 0.5f, 2.5f) - (j + 0.5f)));
            // The fourth index is a filler; its weight stays 0.
            mesh.joints.push_back({0, 1, 2, 0});
            mesh.weights.push_back(w / (w.x + w.y + w.z));
        }
        return mesh;
    }

    // Returns one skinning matrix per joint, walking up the finger so that each joint inherits the
    // turns below it. A curl of 8 degrees turns the last joint by 24, and a curl of 0 gives
    // identity matrices.
    static std::vector<glm::mat4> Pose(float length, float curlDegrees) {
        std::vector<glm::mat4> joints;
        glm::mat4 placed(1.0f);
        float segment = length / kJoints;
        for (int j = 0; j < kJoints; ++j) {
            // A joint sits at the lower end of its third of the finger. For a length of 0.42 the
            // heights are -0.21, -0.07 and 0.07.
            glm::vec3 bind{0.0f, -length * 0.5f + segment * static_cast<float>(j), 0.0f};
            // The first step leads from the mesh's centre to the finger's base; later ones are
            // measured from the joint before, in its turned frame.
            glm::vec3 step = j == 0 ? bind : glm::vec3(0, segment, 0);
            placed = placed * glm::translate(glm::mat4(1), step) *
                     glm::rotate(glm::mat4(1), glm::radians(curlDegrees), glm::vec3(1, 0, 0));
            // Moves the vertices so that the joint's rest position is the origin before the posed
            // transform applies, which makes them turn about the joint.
            joints.push_back(placed * glm::translate(glm::mat4(1), -bind));
        }
        return joints;
    }
};

// Owns all that its frame refers to. The items hold plain pointers to the meshes and materials
// here, so a Scene has to stay in place and outlive the rendering of its frame.
struct Scene {
    Mesh rail{MeshData::Box({0.16f, 1.0f, 0.16f})};
    Mesh rung{MeshData::Box({1.0f, 0.12f, 0.12f})};
    Mesh palm{MeshData::Sphere(1.0f, 32, 20)};
    static constexpr float kFingerLengths[5] = {0.42f, 0.5f, 0.52f, 0.46f, 0.36f};  // the last is the thumb
    // Held by pointer so that a mesh keeps its address when the vector grows; the frame's items
    // point at it.
    std::vector<std::unique_ptr<Mesh>> fingers;
    Mesh cloud{MeshData::Sphere(1.0f, 20, 12)};
    Mesh sleeveMesh{MeshData::Capsule(0.17f, 2.4f, 24, 12)};
    Material wood, left, skin, sleeve, white;
    std::vector<std::vector<glm::mat4>> fingerPoses;
    RenderFrame frame;

    Scene(float aspect) {
        wood.SetColor("_Color", Hex(0xC98A4B));
        wood.SetFloat("_Glossiness", 0.1f);
        left.SetColor("_Color", Hex(0x1495B4));
        skin.SetColor("_Color", Hex(0xFFC9A3));
        skin.SetFloat("_Glossiness", 0.25f);
        sleeve.SetColor("_Color", Hex(0xF88816));
        white.SetColor("_Color", {1, 1, 1, 1});
        white.SetFloat("_Glossiness", 0.0f);
        white.SetColor("_EmissionColor", {0.3f, 0.3f, 0.32f, 1});
        const SkyGradient morning{Hex(0x3E9BF0), Hex(0xCDEFFF)};
        // Fog in the sky's horizon colour lets far rungs melt into the background instead of
        // ending as dark shapes.
        frame.lighting.fogColor = glm::vec3(morning.horizon);
        frame.lighting.fogStart = 6.0f;
        frame.lighting.fogEnd = 40.0f;
        // With +z as the viewing direction, a negative turn about x tilts the view upwards.
        glm::quat lookUp = glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0));
        frame.cameras.push_back({.view = ViewMatrix({0, -0.6f, -4.2f}, lookUp),
                                 .projection = PerspectiveProjection(55, aspect, 0.1f, 80),
                                 .sky = morning});
        AddLadder();
        AddHand();
        AddClouds();
    }

    void AddLadder() {
        // The ladder leans away, so its top runs up to a vanishing point in the fog.
        glm::mat4 lean = glm::rotate(glm::mat4(1), glm::radians(52.0f), glm::vec3(1, 0, 0));
        for (float x : {-1.1f, 1.1f}) {
            // Read from right to left: the rail is stretched to 60, moved so that it runs from -2
            // to 58 along the ladder, and then leaned back with the rest. Scaling first keeps the
            // offsets unscaled.
            glm::mat4 m = lean * glm::translate(glm::mat4(1), {x, 28.0f, 0.6f}) * glm::scale(glm::mat4(1), {1, 60, 1});
            frame.items.push_back({.mesh = &rail, .material = &wood, .model = m});
        }
        for (int i = 0; i < 50; ++i) {
            // The width of 2.2 spans the rails at -1.1 and 1.1. The rungs run from -1.5 to 52.4,
            // within the rails' length.
            glm::mat4 m = lean * glm::translate(glm::mat4(1), {0, -1.5f + 1.1f * static_cast<float>(i), 0.6f}) *
                          glm::scale(glm::mat4(1), {2.2f, 1, 1});
            // Rungs 3, 7, 11 and so on take the second colour.
            frame.items.push_back({.mesh = &rung, .material = i % 4 == 3 ? &left : &wood, .model = m});
        }
    }

    void AddHand() {
        // Seen from behind: the back of the hand faces the camera, the fingers reach up and curl towards the rung.
        glm::mat4 hand = glm::translate(glm::mat4(1), {0.45f, -0.3f, -1.5f}) *
                         glm::rotate(glm::mat4(1), glm::radians(-5.0f), glm::vec3(1, 0, 0)) *
                         glm::rotate(glm::mat4(1), glm::radians(-12.0f), glm::vec3(0, 0, 1));
        // The palm and fingers share outline group 1, so the line runs round the hand as a whole
        // and does not cross where a finger overlaps the palm.
        const Outline glow{{1.0f, 0.95f, 0.45f, 1.0f}, 0.022f, 1};
        frame.items.push_back({.mesh = &palm,
                               .material = &skin,
                               .model = hand * glm::scale(glm::mat4(1), {0.30f, 0.33f, 0.13f}),
                               .outline = glow});
        // The capsule is first lowered by half its length of 2.4, which puts its upper end at the
        // origin. The tilt of 25 degrees therefore pivots at the wrist, not at the middle of the
        // sleeve.
        glm::mat4 arm = hand * glm::translate(glm::mat4(1), {0, -0.22f, 0.02f}) *
                        glm::rotate(glm::mat4(1), glm::radians(-25.0f), glm::vec3(1, 0, 0)) *
                        glm::translate(glm::mat4(1), {0, -1.2f, 0});
        frame.items.push_back({.mesh = &sleeveMesh, .material = &sleeve, .model = arm});
        fingerPoses.reserve(5);
        const float xs[4] = {-0.2f, -0.067f, 0.067f, 0.2f};
        for (int f = 0; f < 5; ++f) {
            float length = kFingerLengths[f];
            fingers.push_back(std::make_unique<Mesh>(Finger::Make(0.075f, length)));
            // The curl per joint is 8, 11, 14 and 17 degrees for the four fingers and 18 for the
            // thumb.
            fingerPoses.push_back(Finger::Pose(length, f < 4 ? 8.0f + 3.0f * static_cast<float>(f) : 18.0f));
            // A finger mesh is centred on its origin, so half its length is added to put the bases
            // level at 0.22 whatever the length. The thumb is placed by its middle and turned 50
            // degrees outwards.
            glm::mat4 m = f < 4 ? hand * glm::translate(glm::mat4(1), {xs[f], 0.22f + 0.5f * length, 0.0f})
                                : hand * glm::translate(glm::mat4(1), {-0.3f, -0.02f, -0.03f}) *
                                      glm::rotate(glm::mat4(1), glm::radians(50.0f), glm::vec3(0, 0, 1));
            frame.items.push_back({.mesh = fingers.back().get(),
                                   .material = &skin,
                                   .model = m,
                                   .joints = fingerPoses.back(),
                                   .outline = glow});
        }
    }

    void AddClouds() {
        // The first three numbers are a position and the fourth a size. Overlapping spheres form
        // two clouds, three puffs at z = 10 and two at z = 22.
        const glm::vec4 puffs[] = {{-3.5f, 5.0f, 10.0f, 1.1f},
                                   {-2.6f, 5.3f, 10.0f, 0.8f},
                                   {-4.3f, 4.8f, 10.0f, 0.7f},
                                   {4.0f, 12.0f, 22.0f, 1.8f},
                                   {5.5f, 12.4f, 22.0f, 1.3f}};
        for (const glm::vec4& p : puffs) {
            glm::mat4 m =
                glm::translate(glm::mat4(1), glm::vec3(p)) * glm::scale(glm::mat4(1), {p.w * 1.3f, p.w * 0.8f, p.w});
            frame.items.push_back({.mesh = &cloud, .material = &white, .model = m});
        }
    }
};

TEST_F(RenderTest, DemoPictureOfTheWorld) {
    RenderTarget screen(1080, 1920, 4);
    // The aspect has to match the target's width and height, or the picture comes out stretched.
    Scene scene(1080.0f / 1920.0f);
    Renderer renderer;
    renderer.Render(screen, scene.frame);
    ASSERT_FALSE(screen.ReadPixels().Empty());  // the first frame builds shaders and uploads meshes

    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = 5;
    auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        // Reading the pixels back inside the loop makes the time cover finished frames, not just
        // the issuing of commands.
        renderer.Render(screen, scene.frame);
        (void)screen.ResolvedFramebuffer();
        screen.ReadPixels();
    }
    double frameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
    Bitmap picture = screen.ReadPixels();
    std::string path = ::testing::TempDir() + "sky_ladder_render_demo.png";
    ASSERT_TRUE(WritePng(picture, path));
    // The time is printed and not checked, so a slow machine does not fail the test.
    std::printf("demo: %s, %d draw calls, %.1f ms a frame with read-back at 1080x1920 4x\n", path.c_str(),
                renderer.Stats().drawCalls, frameMs);
}

}  // namespace
}  // namespace engine::testing
