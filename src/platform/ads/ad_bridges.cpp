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

// The video-shaped kinds' Android calls.

template <class Kind>
void VideoShapedAndroidWrapper<Kind>::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    CallAndroidVoid(Kind::JAVA_CLASS, kSetObjectInfo, objName, objMethod);
}
template <class Kind>
void VideoShapedAndroidWrapper<Kind>::SetType(int type) {
    CallAndroidVoid(Kind::JAVA_CLASS, kSetType, type);
}
template <class Kind>
void VideoShapedAndroidWrapper<Kind>::InitAd(const std::string& source) {
    CallAndroidVoid(Kind::JAVA_CLASS, kSetAd, source);
}
template <class Kind>
void VideoShapedAndroidWrapper<Kind>::PreLoad(const std::string& source) {
    CallAndroidVoid(Kind::JAVA_CLASS, kPreLoad, source);
}
template <class Kind>
void VideoShapedAndroidWrapper<Kind>::ShowAd() {
    CallAndroidVoid(Kind::JAVA_CLASS, kShow);
}
template <class Kind>
void VideoShapedAndroidWrapper<Kind>::OnClickAd() {
    CallAndroidVoid(Kind::JAVA_CLASS, kOnClick);
}

template <class Kind>
std::unique_ptr<VideoShapedBasePlatformWrapper> VideoShapedAd<Kind>::PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}
template <class Kind>
void VideoShapedAd<Kind>::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    PlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
template <class Kind>
void VideoShapedAd<Kind>::SetType(int type) {
    PlatformWrapper::platform()->SetType(type);
}
template <class Kind>
void VideoShapedAd<Kind>::InitAd(const std::string& source) {
    PlatformWrapper::platform()->InitAd(source);
}
template <class Kind>
void VideoShapedAd<Kind>::PreLoad(const std::string& source) {
    PlatformWrapper::platform()->PreLoad(source);
}
template <class Kind>
void VideoShapedAd<Kind>::ShowAd() {
    PlatformWrapper::platform()->ShowAd();
}
template <class Kind>
void VideoShapedAd<Kind>::OnClickAd() {
    PlatformWrapper::platform()->OnClickAd();
}

template class VideoShapedAndroidWrapper<AdVideo>;
template class VideoShapedAndroidWrapper<AdOfferWall>;
template class VideoShapedAd<AdVideo>;
template class VideoShapedAd<AdOfferWall>;

// Video.

bool& AdVideo::isHasInit() {
    return Flags().videoHasInit;
}

void AdVideo::InitAd(const std::string& source) {
    AdConfig::main().InitPriority(source, AdConfigParser::SOURCE_TYPE_VIDEO);
    PlatformWrapper::platform()->InitAd(source);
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

// Offer wall.

bool& AdOfferWall::isHasInit() {
    return Flags().offerWallHasInit;
}

}  // namespace Quorvat::AdKit
