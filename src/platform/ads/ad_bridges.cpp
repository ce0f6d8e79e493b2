#include "platform/ads/ad_bridges.h"

#include "app/core/android_call.h"
#include "engine/scene/log.h"
#include "platform/ads/ad_config.h"
#include "platform/ads/ad_kit_common.h"

namespace Quorvat::AdKit {

namespace {
struct BridgeFlags {
    bool videoHasInit = false;
    bool offerWallHasInit = false;
};
BridgeFlags& Flags() {
    return engine::Run::Current().Main<BridgeFlags>();
}

constexpr const char* kSetObjectInfo = "setObjectInfo";
constexpr const char* kSetType = "setType";
constexpr const char* kSetAd = "setAd";
constexpr const char* kPreLoad = "PreLoad";
constexpr const char* kShow = "show";
constexpr const char* kOnClick = "onClick";
}  // namespace

// Video.

bool& AdVideo::isHasInit() {
    return Flags().videoHasInit;
}

void AdVideo::AndroidWrapper::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    CallAndroidVoid(JAVA_CLASS, kSetObjectInfo, objName, objMethod);
}
void AdVideo::AndroidWrapper::SetType(int type) {
    CallAndroidVoid(JAVA_CLASS, kSetType, type);
}
void AdVideo::AndroidWrapper::InitAd(const std::string& source) {
    CallAndroidVoid(JAVA_CLASS, kSetAd, source);
}
void AdVideo::AndroidWrapper::PreLoad(const std::string& source) {
    CallAndroidVoid(JAVA_CLASS, kPreLoad, source);
}
void AdVideo::AndroidWrapper::ShowAd() {
    CallAndroidVoid(JAVA_CLASS, kShow);
}
void AdVideo::AndroidWrapper::OnClickAd() {
    CallAndroidVoid(JAVA_CLASS, kOnClick);
}

std::unique_ptr<AdVideo::BasePlatformWrapper> AdVideo::PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}

void AdVideo::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    PlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void AdVideo::SetType(int type) {
    PlatformWrapper::platform()->SetType(type);
}
void AdVideo::InitAd(const std::string& source) {
    AdConfig::main().InitPriority(source, AdConfigParser::SOURCE_TYPE_VIDEO);
    PlatformWrapper::platform()->InitAd(source);
}
void AdVideo::PreLoad(const std::string& source) {
    PlatformWrapper::platform()->PreLoad(source);
}
void AdVideo::ShowAd() {
    PlatformWrapper::platform()->ShowAd();
}
void AdVideo::OnClickAd() {
    PlatformWrapper::platform()->OnClickAd();
}

// Banner.

void AdBanner::AndroidWrapper::InitAd(const std::string& source) {
    AdKitCommon* kit = AdKitCommon::main();
    engine::Log::Debug("AdBanner AndroidWrapper:InitAd AdKitCommon.main.enableBanner=", kit && kit->enableBanner);
    engine::Log::Debug("AndroidWrapper:InitAd CallStatic");
    CallAndroidVoid(JAVA_CLASS, "adBanner_setAd", source);
}
void AdBanner::AndroidWrapper::ShowAd(bool isShow) {
    CallAndroidVoid(JAVA_CLASS, "adBanner_show", isShow, 0);
}

std::unique_ptr<AdBanner::BasePlatformWrapper> AdBanner::PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}

void AdBanner::InitAd(const std::string& source) {
    engine::Log::Debug("AdBanner:InitAd");
    AdConfig::main().InitPriority(source, AdConfigParser::SOURCE_TYPE_BANNER);
    PlatformWrapper::platform()->InitAd(source);
}
void AdBanner::ShowAd(bool isShow) {
    PlatformWrapper::platform()->ShowAd(isShow);
}
void AdBanner::SetScreenSize(int w, int h) {
    PlatformWrapper::platform()->SetScreenSize(w, h);
}
void AdBanner::SetScreenOffset(int x, int y) {
    PlatformWrapper::platform()->SetScreenOffset(x, y);
}

// Interstitial.

void AdInsert::AndroidWrapper::InitAd(const std::string& source) {
    CallAndroidVoid(JAVA_CLASS, "adIndsert_setAd", source);
}
void AdInsert::AndroidWrapper::ShowAd() {
    CallAndroidVoid(JAVA_CLASS, "adIndsert_show");
}

std::unique_ptr<AdInsert::BasePlatformWrapper> AdInsert::PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}

void AdInsert::SetObjectInfo(const std::string& objName) {
    PlatformWrapper::platform()->SetObjectInfo(objName);
}
void AdInsert::InitAd(const std::string& source) {
    AdConfig::main().InitPriority(source, AdConfigParser::SOURCE_TYPE_INSERT);
    PlatformWrapper::platform()->InitAd(source);
}
void AdInsert::ShowAd() {
    PlatformWrapper::platform()->ShowAd();
}

// Native and splash: one Java class.

void NativeAdAndroidWrapper::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    CallAndroidVoid(JAVA_CLASS, "adNative_SetObjectInfo", objName, objMethod);
}
void NativeAdAndroidWrapper::InitAd(const std::string& source) {
    CallAndroidVoid(JAVA_CLASS, "adNative_setAd", source);
}
void NativeAdAndroidWrapper::ShowAd() {
    CallAndroidVoid(JAVA_CLASS, "adNative_show");
}
void NativeAdAndroidWrapper::OnClickAd() {
    CallAndroidVoid(JAVA_CLASS, "adNative_onClick");
}

std::unique_ptr<AdNative::BasePlatformWrapper> AdNative::PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}

void AdNative::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    PlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void AdNative::InitAd(const std::string& source) {
    PlatformWrapper::platform()->InitAd(source);
}
void AdNative::ShowAd() {
    PlatformWrapper::platform()->ShowAd();
}
void AdNative::ShowSplash(const std::string& source) {
    PlatformWrapper::platform()->ShowSplash(source);
}
void AdNative::OnClickAd() {
    PlatformWrapper::platform()->OnClickAd();
}

std::unique_ptr<AdSplash::BasePlatformWrapper> AdSplash::PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}

void AdSplash::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    PlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void AdSplash::InitAd(const std::string& source) {
    PlatformWrapper::platform()->InitAd(source);
}
void AdSplash::ShowAd() {
    PlatformWrapper::platform()->ShowAd();
}
void AdSplash::ShowSplash(const std::string& source) {
    PlatformWrapper::platform()->ShowSplash(source);
}
void AdSplash::OnClickAd() {
    PlatformWrapper::platform()->OnClickAd();
}

// Offer wall: the video's six operations on its own class.

bool& AdOfferWall::isHasInit() {
    return Flags().offerWallHasInit;
}

void AdOfferWall::AndroidWrapper::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    CallAndroidVoid(JAVA_CLASS, kSetObjectInfo, objName, objMethod);
}
void AdOfferWall::AndroidWrapper::SetType(int type) {
    CallAndroidVoid(JAVA_CLASS, kSetType, type);
}
void AdOfferWall::AndroidWrapper::InitAd(const std::string& source) {
    CallAndroidVoid(JAVA_CLASS, kSetAd, source);
}
void AdOfferWall::AndroidWrapper::PreLoad(const std::string& source) {
    CallAndroidVoid(JAVA_CLASS, kPreLoad, source);
}
void AdOfferWall::AndroidWrapper::ShowAd() {
    CallAndroidVoid(JAVA_CLASS, kShow);
}
void AdOfferWall::AndroidWrapper::OnClickAd() {
    CallAndroidVoid(JAVA_CLASS, kOnClick);
}

std::unique_ptr<AdOfferWall::BasePlatformWrapper> AdOfferWall::PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}

void AdOfferWall::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    PlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void AdOfferWall::SetType(int type) {
    PlatformWrapper::platform()->SetType(type);
}
void AdOfferWall::InitAd(const std::string& source) {
    PlatformWrapper::platform()->InitAd(source);
}
void AdOfferWall::PreLoad(const std::string& source) {
    PlatformWrapper::platform()->PreLoad(source);
}
void AdOfferWall::ShowAd() {
    PlatformWrapper::platform()->ShowAd();
}
void AdOfferWall::OnClickAd() {
    PlatformWrapper::platform()->OnClickAd();
}

}  // namespace Quorvat::AdKit
