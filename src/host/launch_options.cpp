/*
 * Turns a command line into LaunchOptions and works out the folders, seed and locale a launch
 * uses. ParseLaunchOptions goes through the arguments once, notes the first error instead of
 * stopping, and ends by calling AssetRoots just to check the overlays and editions, dropping the
 * roots. The caller must look at `help` and `error` before using the rest. The other functions
 * read finished options or the process's surroundings.
 */
#include "host/launch_options.h"

#include <charconv>
#include <cstdlib>
#include <random>

#include <unistd.h>

namespace host {

namespace {

// Each number must fill its side of the 'x' exactly and lie from 1 to 16384: "1080x1920" passes,
// while "1080x", "1080 x1920" and "0x1920" do not. Width and height may have been written even
// when the answer is false, so go by the result.
bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto first = std::from_chars(text.data(), text.data() + x, width);
    auto second = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    return first.ec == std::errc() && second.ec == std::errc() && first.ptr == text.data() + x &&
           second.ptr == text.data() + text.size() && width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

// The whole text must be the number: "60fps" and an empty text fail, as does a value too large for
// T. A false answer does not mean that `value` is untouched, since "60fps" still stores 60.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

constexpr uint64_t kDriveSeed = 1;

}  // namespace

// Without a given seed each call draws a new one, so a caller that needs it twice must keep it.
uint64_t LaunchSeed(const LaunchOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    // Two draws fill the upper and lower halves. The cast comes before the shift because shifting
    // a 32-bit value by 32 is undefined.
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

LaunchOptions ParseLaunchOptions(int argc, const char* const* argv, OptionSet set) {
    LaunchOptions options;
    // Set before the arguments are read, so that `--seed` can replace it.
    if (set == OptionSet::Drive) options.seed = kDriveSeed;
    if (argc > 0) options.program = argv[0];
    // Keeps the first message only. Parsing goes on, so a `--help` after a bad option is still
    // noticed.
    auto fail = [&](const std::string& what) {
        if (options.error.empty()) options.error = what;
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (arg.rfind("--", 0) != 0) {
            options.rest.push_back(arg);
            continue;
        }
        std::string value;
        // Only the first '=' splits, so a value may itself contain one.
        if (auto equals = arg.find('='); equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        // Takes the text after '=' or else the following argument, moving `i` on so that the loop
        // does not read that value again. Call it once per option, as a second call could take
        // another argument.
        auto next = [&]() -> std::string {
            if (!value.empty()) return value;
            if (i + 1 < argc) return argv[++i];
            fail(arg + " needs a value");
            return {};
        };
        // For the Game set the drive's options match no branch and pass to `rest` as typed:
        // "--seed=5" stays whole.
        bool drive = set == OptionSet::Drive;
        if (arg == "--edition") {
            options.editions.push_back(next());
        } else if (arg == "--overlay") {
            options.overlays.emplace_back(next());
        } else if (arg == "--data") {
            options.data = next();
        } else if (arg == "--size") {
            // If the value is missing, `next` has already recorded its message, and this one does
            // not replace it.
            if (!ParseSize(next(), options.width, options.height)) fail("--size takes WIDTHxHEIGHT, e.g. 1080x1920");
        } else if (arg == "--editor") {
            options.editor = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (drive && arg == "--seed") {
            uint64_t seed = 0;
            if (ParseNumber(next(), seed)) {
                options.seed = seed;
            } else {
                fail("--seed takes a whole number");
            }
        } else if (drive && arg == "--locale") {
            options.locale = next();
        } else if (drive && arg == "--fps") {
            if (!ParseNumber(next(), options.fps) || options.fps < 1 || options.fps > 1000) {
                fail("--fps takes a frame rate from 1 to 1000");
            }
        } else if (drive && arg == "--scene") {
            options.scene = next();
            // Slashes are allowed, but ".." is refused wherever it stands, so the name cannot
            // climb out of its folder.
            if (options.scene.empty() || options.scene.find("..") != std::string::npos) {
                fail("--scene takes the name of a scene under Scenes/");
            }
        } else if (drive && arg == "--profile") {
            std::string profile = next();
            if (profile == "android") {
                options.platform = engine::Platform::Android;
            } else if (profile == "desktop") {
                options.platform = engine::Platform::Desktop;
            } else {
                fail("--profile takes android or desktop");
            }
        } else {
            // Options the app knows (a tool's job file, say) pass through.
            options.rest.emplace_back(argv[i]);
        }
    }
    if (options.error.empty() && !options.help) AssetRoots(options, &options.error);
    return options;
}

// Nothing ties this text to the parser: a new option needs a branch there and a line here.
std::string LaunchHelp(const std::string& program, OptionSet set) {
    std::string text = "usage: " + program +
                       " [options]\n"
                       "  --edition NAME   lay an edition over the assets (repeatable)\n"
                       "  --overlay DIR    lay a folder shaped like Assets over them; its files win (repeatable)\n"
                       "  --data DIR       keep preferences and caches there\n"
                       "  --size WxH       the screen's size in pixels\n"
                       "  --editor         run as the editor\n"
                       "  --verbose        write the debug log to standard error\n";
    if (set == OptionSet::Drive) {
        text +=
            "  --seed N         seed the random numbers\n"
            "  --locale NAME    the system language, e.g. zh_CN (default en_US)\n"
            "  --profile P      android or desktop\n"
            "  --fps N          frames a second of the stepped clock (default 60)\n"
            "  --scene NAME     start Scenes/NAME instead of the app's first scene\n";
    }
    return text;
}

// The first variable that names a language wins; an unset, empty or "C" one passes the turn to the
// next. "zh_CN.UTF-8" gives "zh_CN", and "C.UTF-8" is cut to "C" and passed over.
std::string DesktopLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string locale = value;
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale.size() >= 2 && locale != "C" && locale != "POSIX") return locale;
    }
    return "en_US";
}

// Linux's link to the running executable does not depend on the working directory or on how the
// program was called. If it cannot be read, the current folder serves instead.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// Roots are listed in the order they are added: for editions a then b, those of b come before
// those of a, and the base Assets come last. An unusable folder is skipped and the first one is
// named in `error`, which may be null.
engine::Assets::Roots AssetRoots(const LaunchOptions& options, std::string* error) {
    engine::Assets::Roots roots;
    auto add = [&](const std::filesystem::path& folder) {
        roots.resources.push_back(folder / "Resources");
        roots.resources.push_back(folder / "Script" / "Common" / "Resources");
        roots.streaming.push_back(folder / "StreamingAssets");
    };
    std::filesystem::path program = ProgramFolder();
    for (auto& overlay : options.overlays) {
        if (!std::filesystem::is_directory(overlay)) {
            if (error && error->empty()) *error = "--overlay " + overlay.string() + ": no such folder";
            continue;
        }
        // Made absolute so that the root still holds if the working directory changes.
        add(std::filesystem::absolute(overlay));
    }
    // Later editions win over earlier ones, as later overlays would.
    for (auto it = options.editions.rbegin(); it != options.editions.rend(); ++it) {
        std::filesystem::path folder = program / "editions" / *it;
        // An edition is a name, not a path: joining one that starts with a slash would replace the
        // program's folder altogether.
        if (it->find('/') != std::string::npos || it->find("..") != std::string::npos ||
            !std::filesystem::is_directory(folder)) {
            if (error && error->empty()) *error = "--edition " + *it + ": no such edition";
            continue;
        }
        add(folder);
    }
    add(program / "Assets");
    return roots;
}

}  // namespace host
