#pragma once
/// The programs' launch options. They begin with `--`; the host takes them off the argument list, and what is left
/// is the app's. `ladder-drive` adds a few of its own (seed, locale, profile, frame rate).
///
///     host::LaunchOptions options = host::ParseLaunchOptions(argc, argv, host::OptionSet::Drive);
///     if (!options.error.empty()) { std::fprintf(stderr, "%s\n", options.error.c_str()); return 2; }

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/profile.h"

namespace host {

enum class OptionSet { Game, Drive };

struct LaunchOptions {
    std::vector<std::string> editions;
    std::vector<std::filesystem::path> overlays;
    std::filesystem::path data;  // empty: the user's data folder (the drive: a new temporary folder)
    int width = 0, height = 0;   // 0: the program's default
    bool editor = false;
    bool verbose = false;
    bool help = false;
    /// Unset: the game's random numbers start afresh at every launch. The drive takes `--seed` (1 when not given)
    /// and the harness sets one, so that their runs repeat.
    std::optional<uint64_t> seed;
    // The drive's.
    std::string locale;  // empty: the desktop's (LANG)
    std::optional<engine::Platform> platform;
    int fps = 60;
    std::string scene;  // empty: the app's own first scene
    // Set by the harness, not on the command line.
    bool loopbackOnly = false;  // requests to any host but this machine fail at once
    bool silentAudio = false;   // no sound device is opened
    /// What the app sees: the program's name (argv[0]) and the arguments that are not launch options.
    std::string program;
    std::vector<std::string> rest;
    /// Set when an option is malformed; the program prints it and exits.
    std::string error;
};

LaunchOptions ParseLaunchOptions(int argc, const char* const* argv, OptionSet set);
std::string LaunchHelp(const std::string& program, OptionSet set);

/// The folders that the app's files come from: overlays first, then editions in the order given, then the base
/// Assets beside the program. An edition that does not exist is an error.
engine::Assets::Roots AssetRoots(const LaunchOptions& options, std::string* error);
/// The seed a run starts with: the one given, or a fresh one from the system's random device.
uint64_t LaunchSeed(const LaunchOptions& options);
/// The desktop's language and region from the environment ("en_US" when it names none).
std::string DesktopLocale();
/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace host
