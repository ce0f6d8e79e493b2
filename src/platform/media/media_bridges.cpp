/*
 * Forwards media playback, photo picking and web view requests to static Java methods through
 * CallAndroidVoid; the statistics call ends in an empty wrapper operation. A facade call goes to a
 * wrapper held as its base type, and the Android wrapper turns it into a class name, a method name
 * and string arguments. The facades differ in how long they keep the wrapper: the media player
 * takes one in Init, the web view makes one on first use, the others ask for a new one per call.
 * Playback statuses travel the other way, through OnMediaPlayerEvent to the listener.
 */
#include "platform/media/media_bridges.h"

#include "app/core/android_call.h"
#include "engine/scene/run.h"

namespace Quorvat::Media {

void AndroidWrapper::Open(const std::string& url) {
    CallAndroidVoid(JAVA_CLASS, "Open", url);
}
void AndroidWrapper::Close() {
    CallAndroidVoid(JAVA_CLASS, "Close");
}
void AndroidWrapper::Play() {
    CallAndroidVoid(JAVA_CLASS, "Play");
}
void AndroidWrapper::Pause() {
    CallAndroidVoid(JAVA_CLASS, "Pause");
}

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}

MediaPlayer& MediaPlayer::main() {
    return engine::Run::Current().Main<MediaPlayer>();
}

// Until this has run, platform is null and the four controls below drop their calls silently.
void MediaPlayer::Init() {
    platform = PlatformWrapper::platform();
}

void MediaPlayer::Open(const std::string& url) {
    if (platform) platform->Open(url);
}
void MediaPlayer::Close() {
    if (platform) platform->Close();
}
void MediaPlayer::Play() {
    if (platform) platform->Play();
}
void MediaPlayer::Pause() {
    if (platform) platform->Pause();
}

// The status is passed on unfiltered, so the listener has to pick out the ones it wants, as the
// speech code does with EVENT_COMPLETE.
void MediaPlayer::OnMediaPlayerEvent(const std::string& status) {
    callbackMediaPlayerEvent(status);
}

}  // namespace Quorvat::Media

namespace Quorvat::SysImageLib {

// The Java names carry a prefix that the C++ names lack. They are plain strings, so a rename on
// one side still compiles but no longer matches the other.
void AndroidWrapper::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    CallAndroidVoid(JAVA_CLASS, "KorrunSetObjectInfo", objName, objMethod);
}
void AndroidWrapper::OpenImage() {
    CallAndroidVoid(JAVA_CLASS, "KorrunOpenImage");
}
void AndroidWrapper::OpenCamera() {
    CallAndroidVoid(JAVA_CLASS, "KorrunOpenCamera");
}

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}

SysImageLib& SysImageLib::main() {
    return engine::Run::Current().Main<SysImageLib>();
}

// The wrapper is gone when the statement ends, so the names cannot be kept on this side. They have
// to be sent before OpenImage or OpenCamera, which carry no receiver.
void SysImageLib::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    PlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void SysImageLib::OpenImage() {
    PlatformWrapper::platform()->OpenImage();
}
void SysImageLib::OpenCamera() {
    PlatformWrapper::platform()->OpenCamera();
}

}  // namespace Quorvat::SysImageLib

namespace Quorvat::Html {

// A name already in the public field wins over JAVA_CLASS.
void AndroidWrapper::OpenClass() {
    if (javaClass.empty()) javaClass = JAVA_CLASS;
}

void AndroidWrapper::Load(const std::string& url) {
    OpenClass();
    if (!javaClass.empty()) CallAndroidVoid(javaClass, "Load", url);
}

void AndroidWrapper::SetObjectInfo(const std::string& name, const std::string& methodFinish,
                                   const std::string& methodFail) {
    OpenClass();
    CallAndroidVoid(javaClass, "SetObjectInfo", name, methodFinish, methodFail);
}

// Both operations go through here, so neither meets a null pointer. The reference holds only as
// long as the platform field keeps the same wrapper.
BasePlatformWrapper& HtmlWebView::Platform() {
    if (!platform) platform = std::make_unique<AndroidWrapper>();
    return *platform;
}

void HtmlWebView::Load(const std::string& url) {
    Platform().Load(url);
}

void HtmlWebView::SetObjectInfo(const std::string& name, const std::string& methodFinish,
                                const std::string& methodFail) {
    Platform().SetObjectInfo(name, methodFinish, methodFail);
}

}  // namespace Quorvat::Html

namespace Quorvat::Tongji {

std::unique_ptr<TongjiBasePlatformWrapper> TongjiPlatformWrapper::platform() {
    return NewAndroidWrapper<TongjiAndroidWrapper, TongjiBasePlatformWrapper>();
}

void Tongji::Init(const std::string& appKey) {
    TongjiPlatformWrapper::platform()->Init(appKey);
}

}  // namespace Quorvat::Tongji
