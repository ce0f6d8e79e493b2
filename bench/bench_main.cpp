// ladder-bench: the engine's and the game's speed, each figure a ratio to another measured in the same run, so that
// the numbers mean the same on a fast machine and a slow one.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/render/graphics.h"
#include "support/app_run.h"
#include "support/climb_bot.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The median time of one call, over `rounds` rounds of `calls` calls.
double MedianSeconds(const std::function<void()>& call, int rounds, int calls) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        for (int i = 0; i < calls; ++i) call();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count() / calls);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// The fastest round's time of one call: the machine's own cost, with less of what else runs on it.
double FastestSeconds(const std::function<void()>& call, int rounds, int calls) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        for (int i = 0; i < calls; ++i) call();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / calls);
    }
    return best;
}

void Report(const char* what, double ratio, const char* against) {
    std::printf("%-58s %6.3f × %s\n", what, ratio, against);
}

/// A stepped frame of the first scene, and the same frame with 10,000 idle objects in the world.
void IdleObjects() {
    constexpr int kIdle = 10000;
    ladder::testing::AppRun app({.width = 1080, .height = 1920, .scene = "Showcase"});
    app.Wait(0.5);
    auto step = [&] { app.Frame(); };
    double bare = MedianSeconds(step, 9, 200);
    engine::GameObject& holder = app.run().scene.Create("Idle");
    for (int i = 0; i < kIdle; ++i) {
        engine::GameObject& object = app.run().scene.Create("Idle", &holder);
        object.AddComponent<engine::CanvasGroup>();
    }
    app.Frame();
    double crowded = MedianSeconds(step, 9, 200);
    Report("stepped frame with 10,000 idle objects", crowded / bare, "the same frame without them");
}

/// A stepped and drawn frame of the climb at step 2,000 against one at step 50: the ladder must not make a long
/// climb dearer than a short one.
void LongClimb() {
    constexpr int kEarly = 50, kLate = 2000;
    ladder::testing::AppRun app({.width = 1080, .height = 1920, .seed = 3});
    app.Wait(1);
    app.Click("UIPrivacy.OnClickBtnYes");
    app.Wait(1);
    app.Click("UIHomeCenterBar.OnClickBtnPlay");
    app.Wait(1);
    app.Click("UIFunctions.ControlFunc");
    app.Wait(0.5);
    app.Click("UIFunctions.ControlGestures");
    app.Wait(0.5);
    app.Click("UIFunctions.TapStart");
    for (int step = 0; step < 2; ++step) {
        app.Wait(0.6);
        app.Down(540, 230);
        app.Up(540, 230);
    }
    app.Wait(0.6);
    engine::Graphics& graphics = app.run().EnsureSystem<engine::Graphics>();
    auto frame = [&] {
        app.Frame();
        graphics.Draw();
        graphics.Finish();
    };
    ladder::testing::ClimbBot bot(app);
    auto early = bot.Climb(kEarly, 600);
    app.Wait(2);
    double atEarly = FastestSeconds(frame, 20, 15);
    auto late = bot.Climb(kLate, 3000);
    app.Wait(2);
    double atLate = FastestSeconds(frame, 20, 15);
    if (late.steps < kLate)
        std::printf("the climb stopped: %s (early: %s)\n", late.stopped.c_str(), early.stopped.c_str());
    Report("climb frame, stepped and drawn, at step 2,000", atLate / atEarly, "the same at step 50");
}

}  // namespace

int main() {
    std::printf("Sky Ladder benchmarks (ratios within this run)\n");
    IdleObjects();
    LongClimb();
    return 0;
}
