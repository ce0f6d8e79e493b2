/*
 * Runs the floor, the game and the climbing bench as child processes and turns the lines they
 * print, wall-clock times and CPU time into figures. MeasureFloor comes first, because
 * ProcessFigures divides the game's start time and the climber's peak by the floor's. Within a
 * run, -1 stands for a value that never arrived; it becomes an error text in Floor or a `missing`
 * text in a Figure. Both sides discard one run to warm the caches before any start is timed.
 */
#include "process_figures.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "child_process.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kStartLimit = 60;
constexpr double kClimbLimit = 600;
// Both minimised times are in seconds: the wait before sampling, then the length of the sample.
constexpr double kMinimisedSettle = 1;
constexpr double kMinimisedSpan = 5;
constexpr const char* kHomeMark = "UIHomeBase first frame drawn";
// Starts are timed on warm caches, the fastest of three for the game and for the floor alike: another process on
// the machine only ever makes a start slower.
constexpr int kTimedStarts = 3;
constexpr int kFewFrames = 30;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Reads what follows the last space, so "peak 51200" gives 51200. A line without a space is read
// whole, and text that is no number gives 0, not the -1 that marks a missing value.
double Number(const std::string& line) {
    size_t space = line.rfind(' ');
    return std::atof(line.c_str() + (space == std::string::npos ? 0 : space + 1));
}

// Each field keeps -1 until the child has reported it, so a caller can tell which part of a run
// failed.
struct FloorRun {
    double firstFrame = -1, frame = -1;
    long peak = -1;
};

FloorRun RunFloor(const std::string& programs, const std::string& size, int frames) {
    FloorRun result;
    // The clock starts before the child is created, so the cost of launching the process counts as
    // part of the first frame, as it does in StartGame.
    auto start = Clock::now();
    ChildProcess floor(programs + "/ladder-floor", {"--size", size, "--frames", std::to_string(frames)});
    if (!floor.WaitForLine("first-frame", kStartLimit)) return result;
    result.firstFrame = SecondsSince(start);
    // The waits follow the order in which the lines are expected. One that does not come leaves
    // only its own field at -1.
    if (auto line = floor.WaitForLine("frame ", kStartLimit)) result.frame = Number(*line);
    if (auto line = floor.WaitForLine("peak ", kStartLimit)) result.peak = static_cast<long>(Number(*line));
    floor.Wait(kStartLimit);
    return result;
}

/// A window's id by the process that owns it, through xdotool; empty when there is none.
std::string WindowOf(pid_t pid) {
    auto output = OutputOf("xdotool", {"search", "--sync", "--pid", std::to_string(pid)});
    if (!output || output->empty()) return {};
    // Several windows come one id to a line; the first is taken.
    return output->substr(0, output->find('\n'));
}

/// Marks the window hidden the way a window manager marks a minimised one, which the window hears as a minimise.
bool Minimise(const std::string& window) {
    return OutputOf("xprop",
                    {"-id", window, "-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN"})
        .has_value();
}

struct GameStart {
    double seconds = -1;
    double minimisedShare = -1;  // of one core
    std::string error;
};

// `seconds` and `minimisedShare` fail separately: when the window cannot be minimised, `error` is
// set but the start time already taken stays valid.
GameStart StartGame(const std::string& programs, const std::string& data, bool measureMinimised) {
    GameStart result;
    auto start = Clock::now();
    ChildProcess game(programs + "/ladder", {"--verbose", "--data", data, "--size", "540x960"});
    if (!game.WaitForLine(kHomeMark, kStartLimit)) {
        result.error = "the game showed no home screen";
        return result;
    }
    result.seconds = SecondsSince(start);
    if (!measureMinimised) return result;
    std::string window = WindowOf(game.pid());
    if (window.empty() || !Minimise(window)) {
        result.error = "the game's window could not be minimised (xdotool, xprop)";
        return result;
    }
    // Leaves the work of minimising itself out of the sample.
    std::this_thread::sleep_for(std::chrono::duration<double>(kMinimisedSettle));
    game.Drain();
    double before = game.CpuSeconds();
    auto from = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kMinimisedSpan));
    // Divides by the time that really passed, since a sleep may overrun. 0.05 s of CPU time over 5
    // s gives 0.01, one percent of a core.
    result.minimisedShare = (game.CpuSeconds() - before) / SecondsSince(from);
    return result;
}

long ClimbPeak(const std::string& programs) {
    ChildProcess climber(programs + "/ladder-bench", {"--climb-child"});
    auto line = climber.WaitForLine("peak ", kClimbLimit);
    climber.Wait(kStartLimit);
    return line ? static_cast<long>(Number(*line)) : -1;
}

// mkdtemp writes the unique name over the X's in place, which is why the pattern is a mutable
// string. An empty result means that no folder was made.
std::string Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ladder-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

Floor MeasureFloor(const std::string& programs) {
    Floor floor;
    RunFloor(programs, "540x960", kFewFrames);  // the first run warms the caches
    FloorRun small = RunFloor(programs, "540x960", 600);
    // Only the frame time of this run is used; the first frame and the peak come from the small
    // one.
    FloorRun large = RunFloor(programs, "1080x1920", 120);
    if (small.firstFrame < 0 || small.peak < 0 || large.frame < 0) floor.error = "the floor did not run";
    // Counts from 1 because the 600-frame run already gave the first timed start.
    for (int run = 1; run < kTimedStarts && small.firstFrame >= 0; ++run) {
        double again = RunFloor(programs, "540x960", kFewFrames).firstFrame;
        // A failed repeat is skipped; its -1 would otherwise win the minimum.
        if (again >= 0) small.firstFrame = std::min(small.firstFrame, again);
    }
    floor.firstFrame = small.firstFrame;
    floor.peakKilobytes = small.peak;
    floor.frameLarge = large.frame;
    return floor;
}

// Expects a floor measured without error, as its first frame and peak are the divisors here. The
// three figures are independent, so one that fails leaves the others standing.
std::vector<Figure> ProcessFigures(const std::string& programs, const Floor& floor) {
    Figure start{.what = "start to the first drawn home screen, 540x960, warm",
                 .against = "the floor's first frame",
                 .most = 1.75};
    Figure memory{.what = "peak memory after a minute's climb, 540x960", .against = "the floor's", .most = 1.5};
    Figure minimised{.what = "a minimised window", .against = "one core", .most = 0.01};
    std::string data = Folder();
    // An untimed start that warms the caches; the timed ones reuse its data folder.
    StartGame(programs, data, false);
    GameStart second = StartGame(programs, data, true);
    for (int run = 1; run < kTimedStarts && second.seconds >= 0; ++run) {
        double again = StartGame(programs, data, false).seconds;
        if (again >= 0) second.seconds = std::min(second.seconds, again);
    }
    std::filesystem::remove_all(data);
    if (second.seconds < 0) {
        start.missing = second.error;
    } else {
        // 700 ms against 400 ms gives 1.75, exactly the value of `most`.
        start.ratio = second.seconds / floor.firstFrame;
        start.detail = fmt::format("{:.0f} ms against {:.0f} ms", second.seconds * 1e3, floor.firstFrame * 1e3);
    }
    if (second.minimisedShare < 0) {
        // When the game never reached its home screen, this is the same text as for the start
        // figure.
        minimised.missing = second.error;
    } else {
        minimised.ratio = second.minimisedShare;
        minimised.detail = fmt::format("{:.2f} % of a core", second.minimisedShare * 100);
    }
    long peak = ClimbPeak(programs);
    if (peak < 0) {
        memory.missing = "the climbing child did not finish";
    } else {
        // Cast before dividing, since whole numbers would turn 90000 against 60000 into 1 instead
        // of 1.5.
        memory.ratio = static_cast<double>(peak) / static_cast<double>(floor.peakKilobytes);
        memory.detail = fmt::format("{} MB against {} MB", peak / 1024, floor.peakKilobytes / 1024);
    }
    return {start, memory, minimised};
}

}  // namespace bench
