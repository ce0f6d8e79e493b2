// ladder: the game in a window.

#include <cstdio>
#include <utility>

#include "app/core/app_files.h"
#include "app/core/device.h"
#include "app/core/fatal_error.h"
#include "host/app_host.h"
#include "host/desktop_loop.h"
#include "main/classes.h"

// Starts the game in a window: options, display check, class registration, app files and first
// scene come in that order before the loop takes over. Help is answered before errors, so it
// prints even beside a bad option. The exit code is 2 for a malformed option, 1 when the launch
// cannot go on, and otherwise the loop's own result.
int main(int argc, char** argv) {
    host::LaunchOptions options = host::ParseLaunchOptions(argc, argv, host::OptionSet::Game);
    if (options.help) {
        std::fputs(host::LaunchHelp("ladder", host::OptionSet::Game).c_str(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "ladder: %s\n", options.error.c_str());
        return 2;
    }
    if (!host::HasDisplay()) {
        std::fprintf(stderr, "ladder: no display to open a window on (DISPLAY is not set)\n");
        return 1;
    }
    engine::Registry registry;
    ladder::RegisterClasses(registry);
    host::AppHost app(registry, engine::Profile{engine::Platform::Android, options.editor}, options);
    try {
        LoadAppFiles();
    } catch (const FatalConfigError& error) {
        std::fprintf(stderr, "ladder: %s\n", error.what());
        return 1;
    }
    if (!app.Boot("Main")) return 1;
    host::WindowedOptions window;
    // A given size overrides the orientation rule below. Testing the width is enough, since the
    // parser accepts only both numbers together.
    if (options.width > 0) {
        window.width = options.width, window.height = options.height;
    } else if (!Device::main().allowed.portrait) {
        // An edition that only turns to landscape (the tablet's) opens a landscape window.
        std::swap(window.width, window.height);
    }
    return host::RunWindowed(app, window);
}
