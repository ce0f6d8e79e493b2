#include "app/core/app_info.h"

#include <system_error>

#include "app/core/android_call.h"
#include "app/core/common.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

#ifndef LADDER_APP_VERSION
#define LADDER_APP_VERSION "1.0.0"
#endif

const char* const AppInfo::kVersion = LADDER_APP_VERSION;

namespace {

constexpr const char* kCacheFolderSuffix = "/AppCache";
/// A packaged marker file that names the ad channel of a build outside Android.
constexpr const char* kInmobiChannelMarker = "channel/inmobi";

std::string AndroidText(const char* className, const char* method, const std::string& fallback) {
    if (!Common::isAndroid()) return fallback;
    return CallAndroid<std::string>(className, method).value_or(fallback);
}

std::string EnsureFolder(std::string path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) engine::Log::Warn("GetCachePath: cannot create ", path, ": ", error.message());
    return path;
}

}  // namespace

std::filesystem::path AppInfo::TemporaryCachePath() {
    return engine::Run::Current().dataFolder() / "cache";
}

std::string AppInfo::GetAppName() {
    return AndroidText(JAVA_CLASS_COMMON_UTILS, "getAppName", kProductName);
}

std::string AppInfo::GetCachePath() {
    std::string root = TemporaryCachePath().string();
    if (Common::isAndroid()) root = CallAndroid<std::string>(JAVA_CLASS_COMMON_UTILS, "getCachePath").value_or(root);
    return EnsureFolder(root + kCacheFolderSuffix);
}

void AppInfo::OnPrivacyFinish() {
    if (Common::isAndroid()) CallAndroidVoid(JAVA_CLASS_COMMON_UTILS, "OnPrivacyFinish");
}

std::string AppInfo::GetAppVersion() {
    return AndroidText(JAVA_CLASS_COMMON_UTILS, "getAppVersion", kVersion);
}

std::string AppInfo::GetAppPackage() {
    return AndroidText(JAVA_CLASS_COMMON_UTILS, "getPackage", kPackage);
}

std::string AppInfo::GetChannelName() {
    bool inmobi = engine::Run::Current().assets.FindResource(kInmobiChannelMarker, {}).has_value();
    return AndroidText(JAVA_CLASS_COMMON_UTILS, "getChannelName", inmobi ? "inmobi" : "appstore");
}

void AppInfo::EnableAdSplash() {}

void AppInfo::SetIpInChina(bool isIn) {
    if (Common::isAndroid()) CallAndroidVoid(JAVA_CLASS_COMMON_UTILS, "SetIpInChina", isIn);
}

void AppInfo::KorrunStartUpFinish() {
    if (Common::isAndroid()) CallAndroidVoid(JAVA_CLASS_MAIN_ACTIVITY, "korrunStartUpFinish");
}

void AppInfo::SetOrientation(int orientation) {
    if (Common::isAndroid()) CallAndroidVoid(JAVA_CLASS_COMMON_UTILS, "setOrientation", orientation);
}

bool AppInfo::isiPhoneX() {
    return false;
}

int AppInfo::getHeightSystemTopBar() {
    if (!Common::isAndroid()) return 0;
    return CallAndroid<int>(JAVA_CLASS_SCREEN_UTIL, "getTopBarHeight").value_or(0);
}

int AppInfo::getHeightSystemHomeBar() {
    if (!Common::isAndroid()) return 0;
    return CallAndroid<int>(JAVA_CLASS_SCREEN_UTIL, "getBottomNavigationBarHeight").value_or(0);
}
