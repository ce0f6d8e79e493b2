// ladder-bench: the engine's and the game's speed, each figure a ratio to another measured in the same run, so that
// the numbers mean the same on a fast machine and a slow one. Most are held against the floor, a bare program that
// opens the game's window and draws a sky and one blended layer (ladder-floor).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "climb_figures.h"
#include "display_server.h"
#include "engine/canvas/canvas.h"
#include "process_figures.h"
#include "support/app_run.h"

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
    std::printf("%-52s %9.3f  %s\n", "stepped frame with 10,000 idle objects", crowded / bare,
                "the same frame without them");
}

std::string ProgramFolder() {
    std::error_code error;
    return std::filesystem::canonical("/proc/self/exe", error).parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--climb-child") == 0) return bench::ClimbForAMinute();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it is measured, also into a pipe or a file
    std::printf("Sky Ladder benchmarks (ratios within this run)\n");
    bench::DisplayServer display;
    std::printf("windows on %s\n", display.Description().c_str());
    if (!display.Ready()) return 1;
    std::string programs = ProgramFolder();
    bench::Floor floor = bench::MeasureFloor(programs);
    if (!floor.error.empty()) {
        std::fprintf(stderr, "ladder-bench: %s\n", floor.error.c_str());
        return 1;
    }
    std::printf("floor: first frame %.0f ms, peak %ld MB, a frame at 1080x1920 %.2f ms\n", floor.firstFrame * 1e3,
                floor.peakKilobytes / 1024, floor.frameLarge * 1e3);
    IdleObjects();
    bench::PrintFigureHead();
    std::vector<bench::Figure> figures = bench::ProcessFigures(programs, floor);
    for (const bench::Figure& figure : figures) bench::PrintFigure(figure);
    for (const bench::Figure& figure : bench::ClimbFigures(floor)) {
        bench::PrintFigure(figure);
        figures.push_back(figure);
    }
    return bench::PrintSummary(figures) == 0 ? 0 : 1;
}
