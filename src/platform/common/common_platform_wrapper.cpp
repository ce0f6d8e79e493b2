/*
 * Answers questions about the app and its device, and passes a few notices on to Android. The base
 * class answers from AppInfo and the packaged files; the Android class asks Java first and turns
 * to the base class when no value comes back. platform() leaves the choice between the two to
 * NewAndroidWrapper.
 */
#include "platform/common/common_platform_wrapper.h"

#include <filesystem>
#include <system_error>

#include "app/core/android_call.h"
#include "app/core/app_info.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace {
constexpr const char* kCacheFolderSuffix = "/AppCache";
/// A packaged marker file that names the ad channel of a build outside Android.
constexpr const char* kInmobiChannelMarker = "channel/inmobi";

// Uses the error_code form, so a failure is logged and not thrown. The path is returned even then,
// so a caller cannot take it as proof that the folder exists.
std::string EnsureFolder(std::string path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) engine::Log::Warn("GetCachePath: cannot create ", path, ": ", error.message());
    return path;
}
}  // namespace

std::string CommonBasePlatformWrapper::GetAppName() {
    return AppInfo::kProductName;
}

std::string CommonBasePlatformWrapper::GetCachePath() {
    return EnsureFolder(AppInfo::TemporaryCachePath().string() + kCacheFolderSuffix);
}

std::string CommonBasePlatformWrapper::GetAppVersion() {
    return AppInfo::kVersion;
}

std::string CommonBasePlatformWrapper::GetAppPackage() {
    return AppInfo::kPackage;
}

// Only the marker's presence counts; its content is not read.
std::string CommonBasePlatformWrapper::GetChannelName() {
    bool inmobi = engine::Run::Current().assets.FindResource(kInmobiChannelMarker, {}).has_value();
    return inmobi ? "inmobi" : "appstore";
}

// The base method is named in full because a plain call would come back to this override and never
// end.
std::string CommonAndroidWrapper::GetAppName() {
    return CallAndroid<std::string>(JAVA_CLASS_COMMON_UTILS, "getAppName")
        .value_or(CommonBasePlatformWrapper::GetAppName());
}

// Tests the result instead of using value_or, whose argument is worked out even when Java answers:
// that would create the fallback folder each time. The base method adds the suffix itself, so it
// is added here only to Java's path.
std::string CommonAndroidWrapper::GetCachePath() {
    auto root = CallAndroid<std::string>(JAVA_CLASS_COMMON_UTILS, "getCachePath");
    if (!root) return CommonBasePlatformWrapper::GetCachePath();
    return EnsureFolder(*root + kCacheFolderSuffix);
}

void CommonAndroidWrapper::OnPrivacyFinish() {
    CallAndroidVoid(JAVA_CLASS_COMMON_UTILS, "OnPrivacyFinish");
}

std::string CommonAndroidWrapper::GetAppVersion() {
    return CallAndroid<std::string>(JAVA_CLASS_COMMON_UTILS, "getAppVersion")
        .value_or(CommonBasePlatformWrapper::GetAppVersion());
}

std::string CommonAndroidWrapper::GetAppPackage() {
    return CallAndroid<std::string>(JAVA_CLASS_COMMON_UTILS, "getPackage")
        .value_or(CommonBasePlatformWrapper::GetAppPackage());
}

std::string CommonAndroidWrapper::GetChannelName() {
    return CallAndroid<std::string>(JAVA_CLASS_COMMON_UTILS, "getChannelName")
        .value_or(CommonBasePlatformWrapper::GetChannelName());
}

void CommonAndroidWrapper::SetIpInChina(bool isin) {
    CallAndroidVoid(JAVA_CLASS_COMMON_UTILS, "SetIpInChina", isin);
}

void CommonAndroidWrapper::KorrunStartUpFinish() {
    CallAndroidVoid(JAVA_CLASS_MAIN_ACTIVITY, "korrunStartUpFinish");
}

void CommonAndroidWrapper::SetOrientation(int orientation) {
    CallAndroidVoid(JAVA_CLASS_COMMON_UTILS, "setOrientation", orientation);
}

// Without an answer the bar counts as 0 high, so callers get no sign of the failure.
int CommonAndroidWrapper::getHeightSystemTopBar() {
    return CallAndroid<int>(JAVA_CLASS_SCREEN_UTIL, "getTopBarHeight").value_or(0);
}

int CommonAndroidWrapper::getHeightSystemHomeBar() {
    return CallAndroid<int>(JAVA_CLASS_SCREEN_UTIL, "getBottomNavigationBarHeight").value_or(0);
}

std::unique_ptr<CommonBasePlatformWrapper> CommonPlatformWrapper::platform() {
    return NewAndroidWrapper<CommonAndroidWrapper, CommonBasePlatformWrapper>();
}
