// ladder-tools: the store-artwork tools. With a job file it renders that one picture with no window and exits
// (0 when it was written, 1 with one line on standard error when it could not be); with `--all` it makes every
// store picture with no window (the screenshot tool's automatic run, then the icon sets), printing each file, and
// exits (0 with what the maker must still see to as its last lines, 1 with the reason the run stopped); with neither
// it opens the store-screenshot tool in a window.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/core/app_files.h"
#include "app/core/fatal_error.h"
#include "engine/render/graphics.h"
#include "engine/scene/log.h"
#include "host/app_host.h"
#include "host/desktop_loop.h"
#include "main/classes.h"
#include "tools/apps_config.h"
#include "tools/command/cmd_tool_data.h"
#include "tools/screenshot/screen_shot_view_controller.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// A job's page captures itself after 1 s; one that has not ended long after that never will.
constexpr double kJobTimeLimitSeconds = 30;

/// The unattended run keeps every wait in game time but steps the clock in frames of this length, as fast as the
/// machine goes, and draws only the frames it captures. The climb's catches and the clicker's pairs (0.62 s apart)
/// hold at this rate.
constexpr double kAllFrameSeconds = 1.0 / 20;

struct ToolArguments {
    std::vector<const char*> argv;
    std::string root;
    bool all = false;
    std::string error;
};

/// Takes `--root DIR` and `--all` off the command line; the rest goes to the launch options.
ToolArguments TakeRoot(int argc, char** argv) {
    ToolArguments out;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--all") == 0) {
            out.all = true;
        } else if (std::strcmp(argv[i], "--root") == 0) {
            if (i + 1 >= argc) out.error = "--root needs a folder";
            if (i + 1 < argc) out.root = argv[++i];
        } else if (std::strncmp(argv[i], "--root=", 7) == 0) {
            out.root = argv[i] + 7;
        } else {
            out.argv.push_back(argv[i]);
        }
    }
    return out;
}

/// Keeps the log's warnings of a job, so that a failed job prints its one reason and a good one its warnings.
std::vector<std::string>& JobWarnings() {
    static std::vector<std::string> warnings;
    return warnings;
}

/// Where a job's own lines go: standard error as it was when the program started. The graphics libraries print
/// notes of their own there while the context is made; a job keeps them out, so that what it prints is its own.
std::FILE*& JobErr() {
    static std::FILE* err = stderr;
    return err;
}

void QuietLibraries() {
    int saved = dup(STDERR_FILENO);
    int devNull = open("/dev/null", O_WRONLY);
    if (saved < 0 || devNull < 0) return;
    if (std::FILE* err = fdopen(saved, "w")) {
        // Unbuffered as standard error is, so that the log's lines and the program's keep their order.
        std::setvbuf(err, nullptr, _IONBF, 0);
        JobErr() = err;
        dup2(devNull, STDERR_FILENO);
    }
    close(devNull);
}

/// The log as it always reads, but on standard error as the program found it, also while the libraries are quieted.
void ForwardLog() {
    engine::Log::SetSink([](engine::LogLevel level, const std::string& line) {
        std::fprintf(JobErr(), "[%s] %s\n", engine::LogLevelName(level), line.c_str());
    });
}

/// Standard error back as it was, once the libraries have had their say.
void LoudAgain() {
    if (JobErr() == stderr) return;
    std::fflush(JobErr());
    dup2(fileno(JobErr()), STDERR_FILENO);
}

void CollectJobLog() {
    engine::Log::SetSink([](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Debug) std::fprintf(JobErr(), "%s\n", line.c_str());
        if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error) JobWarnings().push_back(line);
    });
}

/// Steps the job as fast as the clock allows and draws only what it captures. Returns the exit code.
int RunJob(host::AppHost& app) {
    const std::vector<std::string>& warnings = JobWarnings();
    int frames = static_cast<int>(kJobTimeLimitSeconds / kFrameSeconds);
    for (int i = 0; i < frames && !app.run().QuitRequested(); ++i) app.Step(kFrameSeconds);
    CmdToolData& job = CmdToolData::main();
    if (job.error.empty() && !app.run().QuitRequested()) job.error = "the job did not finish";
    if (job.error.empty() && app.run().Errors() > 0) job.error = warnings.empty() ? "the job failed" : warnings.back();
    engine::Log::SetSink(nullptr);
    if (!job.error.empty()) {
        std::fprintf(JobErr(), "ladder-tools: %s: %s\n", job.jobFile.c_str(), job.error.c_str());
        return 1;
    }
    for (const std::string& line : warnings) std::fprintf(JobErr(), "ladder-tools: warning: %s\n", line.c_str());
    return 0;
}

/// The screenshot tool's automatic run and the icon sets, with no window. Returns the exit code.
int RunAll(host::AppHost& app) {
    ScreenShotUnattended& unattended = ScreenShotUnattended::main();
    auto started = std::chrono::steady_clock::now();
    while (!app.run().QuitRequested()) app.Step(kAllFrameSeconds);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fflush(stdout);
    if (!unattended.error.empty()) {
        std::fprintf(JobErr(), "ladder-tools: %s\n", unattended.error.c_str());
        return 1;
    }
    double gameSeconds = app.run().time.unscaledTime;
    std::printf("%.0f s of game time in %.1f s: %.0f times as fast as real time\n", gameSeconds, seconds,
                gameSeconds / std::max(seconds, kFrameSeconds));
    std::fflush(stdout);
    // Last, so that they are what the maker reads when the run is over.
    for (const std::string& line : unattended.warnings)
        std::fprintf(JobErr(), "ladder-tools: warning: %s\n", line.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ToolArguments args = TakeRoot(argc, argv);
    host::LaunchOptions options =
        host::ParseLaunchOptions(static_cast<int>(args.argv.size()), args.argv.data(), host::OptionSet::Game);
    if (options.help) {
        std::fputs(host::LaunchHelp("ladder-tools", host::OptionSet::Game).c_str(), stdout);
        std::fputs(
            "  --root DIR          the product root (default: product/ beside the program)\n"
            "  JOB.json            render the job's picture with no window and exit\n"
            "  --all               make every store picture and icon set with no window, and exit\n",
            stdout);
        return 0;
    }
    if (options.error.empty()) options.error = args.error;
    if (!options.error.empty()) {
        std::fprintf(stderr, "ladder-tools: %s\n", options.error.c_str());
        return 2;
    }
    // The tools keep their own preferences, beside the program, never a player's.
    if (options.data.empty()) options.data = host::ProgramFolder() / "tools-data";
    bool isJob = !options.rest.empty();
    if (isJob && args.all) {
        std::fprintf(stderr, "ladder-tools: --all takes no job file\n");
        return 2;
    }
    if (isJob) {
        // A job plays nothing and speaks only through its exit code and its one line.
        options.silentAudio = true;
        if (!options.verbose) QuietLibraries();
        CollectJobLog();
    }
    if (args.all) {
        options.silentAudio = true;
        // The graphics and audio libraries print notes of their own while they start, which read like failures
        // in the middle of the run's progress.
        if (!options.verbose) QuietLibraries();
        ForwardLog();
    }
    if (!isJob && !args.all && !host::HasDisplay()) {
        std::fprintf(stderr, "ladder-tools: no display to open the screenshot tool on (DISPLAY is not set)\n");
        return 1;
    }
    engine::Registry registry;
    ladder::RegisterClasses(registry);
    host::AppHost app(registry, engine::Profile{engine::Platform::Desktop, options.editor}, options);
    AppsConfig::main().ROOT_DIR_PC = args.root.empty() ? (host::ProgramFolder() / "product").string() : args.root;
    try {
        LoadAppFiles();
    } catch (const FatalConfigError& error) {
        std::fprintf(JobErr(), "ladder-tools: %s\n", error.what());
        return 1;
    }
    if (args.all) {
        ScreenShotUnattended& unattended = ScreenShotUnattended::main();
        unattended.on = true;
        unattended.progress = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
    }
    if (!app.Boot("Main")) {
        std::fprintf(JobErr(), "ladder-tools: the app's first scene is missing\n");
        return 1;
    }
    if (isJob) return RunJob(app);
    if (args.all) {
        // The first draw makes the GL context, which is when the graphics libraries have their say: before
        // standard error comes back.
        app.run().EnsureSystem<engine::Graphics>().Draw();
        LoudAgain();
        return RunAll(app);
    }
    host::WindowedOptions window;
    window.title = "Sky Ladder tools";
    // The tool sets the screen to each device's size; the window only shows it, scaled to fit.
    window.screenFollowsWindow = false;
    if (options.width > 0) window.width = options.width, window.height = options.height;
    return host::RunWindowed(app, window);
}
