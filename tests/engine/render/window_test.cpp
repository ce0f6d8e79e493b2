/*
 * Checks frame pacing, letterboxing, input events and the lifetime of GPU objects. Pacing runs on
 * a clock that the test moves by hand, so it takes no real time, and letterboxing is plain
 * arithmetic; neither needs a window. The event test uses the shared hidden window and has to
 * present a screen before polling, because positions are reported in that screen's pixels. The
 * lifetime test opens a window of its own so that it can destroy the context while objects still
 * exist.
 */
#include "engine/render/window.h"

#include <memory>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/batch2d.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// Time moves only when a test adds to it or the pacer sleeps, and the sleeps are recorded.
struct SteppedClock {
    double now = 0;
    std::vector<double> sleeps;
    // The callbacks capture this, so the clock must outlive its pacer and stay where it is.
    FramePacer Pacer(double fps) {
        return FramePacer(
            fps, [this] { return now; }, [this](double s) { sleeps.push_back(s), now += s; });
    }
};

TEST(FramePacer, SleepsOutTheFrameOnlyWhenTheSwapDoesNotWait) {
    SteppedClock clock;
    FramePacer pacer = clock.Pacer(50);  // 20 ms a frame
    // The first call only starts the timing: four calls in all give three sleeps, of 20 - 5 = 15
    // ms each.
    pacer.EndFrame(false);
    for (int frame = 0; frame < 3; ++frame) {
        clock.now += 0.005;  // the frame's work
        pacer.EndFrame(false);
    }
    ASSERT_EQ(clock.sleeps.size(), 3u);
    for (double s : clock.sleeps) EXPECT_NEAR(s, 0.015, 1e-9);

    // A swap that waits for the display (frames take the whole period) is left alone.
    SteppedClock vsync;
    FramePacer waiting = vsync.Pacer(50);
    waiting.EndFrame(true);
    for (int frame = 0; frame < 20; ++frame) {
        // Just short of the 20 ms period, as a waiting swap may be, which must still count as
        // waiting.
        vsync.now += 0.0199;
        waiting.EndFrame(true);
    }
    EXPECT_TRUE(vsync.sleeps.empty());
    EXPECT_FALSE(waiting.Sleeping());

    // One that claims vsync but returns at once is found out after a few frames, and then paced.
    SteppedClock lying;
    FramePacer distrusting = lying.Pacer(50);
    distrusting.EndFrame(true);
    for (int frame = 0; frame < 20; ++frame) {
        lying.now += 0.001;
        distrusting.EndFrame(true);
    }
    EXPECT_TRUE(distrusting.Sleeping());
    // Seven frames pass unpaced at 1 ms and the other 13 take the full 20 ms, so the clock ends at
    // 0.267 s.
    EXPECT_NEAR(lying.now, 0.001 * 7 + 0.020 * 13, 1e-9) << "the eighth fast frame gives it away and is paced";
}

TEST(Letterbox, FitsAndCentres) {
    struct Case {
        glm::ivec2 area, content;
        glm::ivec4 box;
    };
    // A box is x, y, width, height. In the third case the height limits the scale to 1080 / 2048,
    // so the width is 2732 * 0.527, about 1441, and half of the remaining 479 rounds down to 239.
    // An empty area gives an empty box.
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, {0, 0, 1080, 1920}},
        {{1000, 1000}, {500, 1000}, {250, 0, 500, 1000}},
        {{1920, 1080}, {2732, 2048}, {239, 0, 1441, 1080}},
        {{0, 0}, {10, 10}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Letterbox(c.area, c.content), c.box) << c.content.x << "x" << c.content.y;
}

class WindowTest : public RenderTest {};

TEST_F(WindowTest, EventsArriveInScreenPixelsFromTheBottomLeft) {
    Window& window = TestWindow();
    // Empties the queue first, so that the count of four below covers just the events pushed here.
    window.PollEvents();
    RenderTarget screen(128, 128, 1);
    window.Present(screen);  // a 64 x 64 window showing a 128 x 128 screen: two screen pixels a window pixel

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 5;
    SDL_PushEvent(&down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    // SDL copies an event when it is pushed, so the same variable can be changed and sent again.
    key.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    std::vector<WindowEvent> events = window.PollEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, WindowEventType::PointerDown);
    EXPECT_EQ(events[0].pointer, 1);
    // The position is the centre of the window pixel, with y turned up: 10.5 * 2 = 21 and (64 -
    // 5.5) * 2 = 117.
    EXPECT_EQ(events[0].position, glm::vec2(21, 117));
    EXPECT_EQ(events[1].key, "space");
    EXPECT_EQ(events[2].key, "escape") << "the back key steps back like Escape";
    EXPECT_EQ(events[3].type, WindowEventType::Quit);
}

TEST(WindowLifetime, GpuObjectsMayOutliveTheirContext) {
    // These are made before the window they draw with and destroyed after it, so the test covers
    // both ends of their life.
    auto texture = std::make_unique<Texture>(Image{1, 1, {1, 2, 3, 255}});
    auto mesh = std::make_unique<Mesh>(MeshData::Box({1, 1, 1}));
    auto target = std::make_unique<RenderTarget>(16, 16, 4);
    auto renderer = std::make_unique<Renderer>();
    auto batch = std::make_unique<Batch2D>();
    {
        Window window({.visible = false});
        ASSERT_TRUE(window.MakeCurrent());
        RenderFrame frame;
        frame.cameras.push_back({.projection = PerspectiveProjection(60, 1, 0.1f, 10), .clearColor = glm::vec4(0)});
        frame.items.push_back({.mesh = mesh.get(), .model = glm::mat4(1)});
        // Column 3 is the translation. It puts the box 3 units ahead, between the near and far
        // planes, so that it is drawn and counted.
        frame.items.back().model[3] = {0, 0, 3, 1};
        renderer->Render(*target, frame);
        batch->Begin(*target);
        batch->Add(Quad2D::FromRect({0, 0, 4, 4}), texture.get());
        batch->End();
        EXPECT_EQ(renderer->Stats().drawCalls, 1);
    }
    // The context is gone: drawing does nothing and destroying touches no GL.
    RenderFrame empty;
    renderer->Render(*target, empty);
    EXPECT_TRUE(target->ReadPixels().Empty());
    batch.reset();
    renderer.reset();
    target.reset();
    mesh.reset();
    texture.reset();

    // The shared test window still draws after that.
    ASSERT_TRUE(TestWindow().MakeCurrent());
    // New objects, because the ones above belonged to the context that was destroyed.
    RenderTarget again(8, 8, 1);
    Batch2D fresh;
    fresh.Begin(again);
    fresh.Add(Quad2D::FromRect({0, 0, 8, 8}, {0, 0, 1, 1}, Color8{9, 9, 9, 255}));
    fresh.End();
    EXPECT_EQ(PixelAt(again.ReadPixels(), 3, 3), glm::ivec4(9, 9, 9, 255));
}

}  // namespace
}  // namespace engine::testing
