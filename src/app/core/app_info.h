#pragma once
/// What the app knows about its own installation (the facade over CommonPlatformWrapper): name, version, package, cache
/// folder, the system bars, and the notices it gives the Android side at start-up and after the privacy consent. On
/// Android each answer comes from the Android side (`com.quorvat.common.CommonUtils`, `ScreenUtil`,
/// `com.quorvat.korrun.MainActivity`); other builds, and an Android side that does not answer, get the desktop defaults
/// below. `Common` forwards to it.
///
///     std::string version = AppInfo::GetAppVersion();   // "1.0.0" on the desktop
///     std::string cache = AppInfo::GetCachePath();       // ".../AppCache", created

#include <filesystem>
#include <string>

class AppInfo {
public:
    /// The desktop's answers: the product as this build knows it.
    static constexpr const char* kProductName = "Sky Ladder";
    static constexpr const char* kPackage = "com.quorvat.ladder";
    static const char* const kVersion;

    static std::string GetAppName();
    /// The folder for short-lived files (the HTTP cache): the platform's cache folder + "/AppCache", created.
    static std::string GetCachePath();
    static void OnPrivacyFinish();
    static std::string GetAppVersion();
    static std::string GetAppPackage();
    static std::string GetChannelName();
    static void EnableAdSplash();
    static void SetIpInChina(bool isIn);
    static void KorrunStartUpFinish();
    static void SetOrientation(int orientation);
    static bool isiPhoneX();
    /// The status bar and the navigation bar, in screen pixels; 0 off Android.
    static int getHeightSystemTopBar();
    static int getHeightSystemHomeBar();

    /// The platform's temporary-cache folder: on the desktop the run's data folder + "/cache". The game-resource
    /// pack and the app cache live under it.
    static std::filesystem::path TemporaryCachePath();
};
