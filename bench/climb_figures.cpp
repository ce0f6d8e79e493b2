#include "climb_figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/render/window.h"
#include "games/climb/ui_functions.h"
#include "support/app_run.h"
#include "support/climb_bot.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
using ladder::testing::AppRun;
using ladder::testing::ClimbBot;

constexpr int kManySteps = 1000000;
constexpr double kMinute = 60;
constexpr int kMostDrawCalls = 60;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

/// From the first start to a climb under way: privacy accepted, play, gestures chosen, two rungs climbed.
void StartClimb(AppRun& app) {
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
}

/// The game in a shown window of its size, drawn without waiting for the display.
struct WindowedRun {
    WindowedRun(int width, int height, uint64_t seed)
        : app({.width = width, .height = height, .seed = seed}),
          window({.title = "Sky Ladder", .width = width, .height = height, .resizable = false, .vsync = false}),
          graphics(app.run().EnsureSystem<engine::Graphics>()) {
        graphics.UseWindow(&window);
    }
    AppRun app;
    engine::Window window;
    engine::Graphics& graphics;
};

/// Frame times of a climb: each stepped frame, and each stepped frame with its drawing.
struct FrameTimes {
    std::vector<double> stepped, drawn;
    int mostDrawCalls = 0;
};

/// Climbs for `seconds` of game time, drawing one frame in `drawEvery` (0: none); only drawn frames are timed when
/// any are.
void ClimbTimed(WindowedRun& game, double seconds, int drawEvery, FrameTimes& times) {
    ClimbBot bot(game.app);
    auto last = Clock::now();
    int frame = 0;
    bot.onFrame = [&] {
        bool draw = drawEvery > 0 && ++frame % drawEvery == 0;
        if (drawEvery > 0 && !draw) {
            last = Clock::now();
            return;
        }
        if (draw) {
            game.graphics.Draw();
            game.graphics.Finish();
            times.mostDrawCalls = std::max(times.mostDrawCalls, game.graphics.DrawCalls());
        }
        auto end = Clock::now();
        (draw ? times.drawn : times.stepped).push_back(std::chrono::duration<double>(end - last).count());
        last = end;
    };
    double end = game.app.run().time.unscaledTime + seconds;
    while (game.app.run().time.unscaledTime < end) {
        ClimbBot::Result result = bot.Climb(kManySteps, end - game.app.run().time.unscaledTime);
        if (result.stopped == "the climb ended" || result.stopped == "no climber") break;
    }
}

void DrawnFrameTimed(WindowedRun& game, FrameTimes& times) {
    auto start = Clock::now();
    game.app.Frame();
    game.graphics.Draw();
    game.graphics.Finish();
    times.drawn.push_back(SecondsSince(start));
}

/// Ends the climb as a fall does, and plays again from the game-over card: every frame drawn and timed, until the
/// new climb is under way.
void RestartTimed(WindowedRun& game, FrameTimes& times) {
    constexpr double kCardSeconds = 1.5, kRestartSeconds = 1.5;
    constexpr int kFps = 60;
    UIFunctions* canvas = UIFunctions::main();
    if (!canvas) throw std::runtime_error("the restart: no climb to end");
    canvas->GameOver();
    for (int frame = 0; frame < kCardSeconds * kFps; ++frame) DrawnFrameTimed(game, times);
    game.app.Click("UIFunctions.Replay");
    for (int frame = 0; frame < kRestartSeconds * kFps; ++frame) DrawnFrameTimed(game, times);
    try {
        game.app.Click("UIFunctions.TapStart");
    } catch (const std::runtime_error&) {
        // The new climb may start without asking.
    }
}

Figure LongClimb() {
    constexpr int kEarly = 50, kLate = 2000;
    WindowedRun game(1080, 1920, 3);
    StartClimb(game.app);
    auto frame = [&] {
        auto start = Clock::now();
        game.app.Frame();
        game.graphics.Draw();
        game.graphics.Finish();
        return SecondsSince(start);
    };
    // The fastest of forty: the climb's own cost is in every frame, and other work on the machine only adds to some.
    auto fastest = [&] {
        std::vector<double> times;
        constexpr int kFrames = 40;
        for (int i = 0; i < kFrames; ++i) times.push_back(frame());
        return *std::min_element(times.begin(), times.end());
    };
    ClimbBot bot(game.app);
    auto early = bot.Climb(kEarly, 600);
    game.app.Wait(2);
    double atEarly = fastest();
    auto late = bot.Climb(kLate, 3000);
    game.app.Wait(2);
    double atLate = fastest();
    Figure figure{.what = "a frame at step 2,000, 1080x1920", .against = "a frame at step 50", .most = 1.25};
    if (late.steps < kLate) {
        figure.missing = "the climb stopped: " + late.stopped + " (early: " + early.stopped + ")";
        return figure;
    }
    figure.ratio = atLate / atEarly;
    figure.detail = fmt::format("{:.2f} ms against {:.2f} ms", atLate * 1e3, atEarly * 1e3);
    return figure;
}

long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

}  // namespace

std::vector<Figure> ClimbFigures(const Floor& floor) {
    FrameTimes times;
    {
        // One run at a time: this one ends before the long climb starts its own.
        WindowedRun game(1080, 1920, 5);
        StartClimb(game.app);
        // Software GL draws a 1080x1920 frame slowly: a few seconds each side of the restart show its frames.
        constexpr double kSteppedSeconds = 5, kDrawnSeconds = 3;
        ClimbTimed(game, kSteppedSeconds, 0, times);
        // The process's first drawing makes the GL objects and sends every picture and mesh: a player meets that
        // on the way to the home screen, which the start figure holds, not in the climb.
        game.graphics.Draw();
        game.graphics.Finish();
        ClimbTimed(game, kDrawnSeconds, 1, times);
        RestartTimed(game, times);
        ClimbTimed(game, kDrawnSeconds, 1, times);
    }
    double drawn = Median(times.drawn), stepped = Median(times.stepped);
    double slowest = times.drawn.empty() ? 0 : *std::max_element(times.drawn.begin(), times.drawn.end());
    Figure drawnFigure{.what = "a drawn climbing frame, 1080x1920",
                       .ratio = drawn / floor.frameLarge,
                       .against = "the floor's frame",
                       .most = 3,
                       .detail = fmt::format("{:.2f} ms against {:.2f} ms, {} draw calls", drawn * 1e3,
                                             floor.frameLarge * 1e3, times.mostDrawCalls)};
    if (times.mostDrawCalls > kMostDrawCalls)
        drawnFigure.fault = fmt::format("{} draw calls, more than {}", times.mostDrawCalls, kMostDrawCalls);
    Figure slowestFigure{.what = "the slowest frame of a climb, a restart included",
                         .ratio = slowest / drawn,
                         .against = "the median frame",
                         .most = 3,
                         .detail = fmt::format("{:.2f} ms against {:.2f} ms", slowest * 1e3, drawn * 1e3)};
    Figure steppedFigure{.what = "a stepped climbing frame, not drawn",
                         .ratio = stepped / floor.frameLarge,
                         .against = "the floor's frame at 1080x1920",
                         .most = 1.0 / 50,
                         .detail = fmt::format("{:.3f} ms against {:.2f} ms", stepped * 1e3, floor.frameLarge * 1e3)};
    return {drawnFigure, slowestFigure, steppedFigure, LongClimb()};
}

int ClimbForAMinute() {
    WindowedRun game(540, 960, 7);
    StartClimb(game.app);
    FrameTimes times;
    // Every frame is stepped; one in six is drawn, which makes everything that drawing keeps in memory, in a sixth
    // of the time.
    constexpr int kDrawEvery = 6;
    ClimbTimed(game, kMinute, kDrawEvery, times);
    std::printf("peak %ld\n", PeakKilobytes());
    std::fflush(stdout);
    return 0;
}

}  // namespace bench
