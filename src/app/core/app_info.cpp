#include "app/core/app_info.h"

#include <system_error>

#include "app/core/common.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "platform/common/common_platform_wrapper.h"

#ifndef LADDER_APP_VERSION
#define LADDER_APP_VERSION "1.0.0"
#endif

const char* const AppInfo::kVersion = LADDER_APP_VERSION;

std::filesystem::path AppInfo::TemporaryCachePath() {
    return engine::Run::Current().dataFolder() / "cache";
}

// Each call asks the factory anew, as the app-information facade does.
std::string AppInfo::GetAppName() {
    return CommonPlatformWrapper::platform()->GetAppName();
}
std::string AppInfo::GetCachePath() {
    return CommonPlatformWrapper::platform()->GetCachePath();
}
void AppInfo::OnPrivacyFinish() {
    CommonPlatformWrapper::platform()->OnPrivacyFinish();
}
std::string AppInfo::GetAppVersion() {
    return CommonPlatformWrapper::platform()->GetAppVersion();
}
std::string AppInfo::GetAppPackage() {
    return CommonPlatformWrapper::platform()->GetAppPackage();
}
std::string AppInfo::GetChannelName() {
    return CommonPlatformWrapper::platform()->GetChannelName();
}
void AppInfo::EnableAdSplash() {
    CommonPlatformWrapper::platform()->EnableAdSplash();
}
void AppInfo::SetIpInChina(bool isIn) {
    CommonPlatformWrapper::platform()->SetIpInChina(isIn);
}
void AppInfo::KorrunStartUpFinish() {
    CommonPlatformWrapper::platform()->KorrunStartUpFinish();
}
void AppInfo::SetOrientation(int orientation) {
    CommonPlatformWrapper::platform()->SetOrientation(orientation);
}
bool AppInfo::isiPhoneX() {
    return CommonPlatformWrapper::platform()->isiPhoneX();
}
int AppInfo::getHeightSystemTopBar() {
    return CommonPlatformWrapper::platform()->getHeightSystemTopBar();
}
int AppInfo::getHeightSystemHomeBar() {
    return CommonPlatformWrapper::platform()->getHeightSystemHomeBar();
}
