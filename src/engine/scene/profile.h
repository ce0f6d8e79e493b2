#pragma once
/// What kind of program is running: one constant value that the program hands the engine at start. The platform
/// flags read it; the other platforms' paths are ordinary branches that a test can take.

namespace engine {

enum class Platform { Android, Desktop, IOS, Web, WindowsStore };

struct Profile {
    Platform platform = Platform::Android;
    bool editor = false;

    bool IsAndroid() const { return platform == Platform::Android; }
    bool IsDesktopPlayer() const { return platform == Platform::Desktop; }
    bool IsIOS() const { return platform == Platform::IOS; }
    bool IsWeb() const { return platform == Platform::Web; }
    bool IsWindowsStore() const { return platform == Platform::WindowsStore; }
};

}  // namespace engine
