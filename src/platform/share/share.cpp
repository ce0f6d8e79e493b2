/*
 * Passes share requests to the Java share class through one wrapper that the facade keeps for its
 * lifetime. Init creates that wrapper, starts the share service and then registers the platforms
 * listed in Config; the share calls after it only forward their strings. The methods use the
 * wrapper without a null check, so Init has to come first. No call returns a result here.
 */
#include "platform/share/share.h"

#include "app/config/config.h"
#include "app/core/android_call.h"
#include "engine/scene/log.h"

namespace Quorvat::Share {

// The Java method is called ShareInit, while the other operations keep their C++ names.
void AndroidWrapper::Init(const std::string& source, const std::string& appId, const std::string& appKey) {
    CallAndroidVoid(JAVA_CLASS, "ShareInit", source, appId, appKey);
}
void AndroidWrapper::SetObjectInfo(const std::string& objName) {
    CallAndroidVoid(JAVA_CLASS, "SetObjectInfo", objName);
}
void AndroidWrapper::InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey) {
    CallAndroidVoid(JAVA_CLASS, "InitPlatform", source, appId, appKey);
}
void AndroidWrapper::ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                              const std::string& url) {
    CallAndroidVoid(JAVA_CLASS, "ShareWeb", source, title, detail, url);
}
void AndroidWrapper::ShareImage(const std::string& source, const std::string& pic, const std::string& url) {
    CallAndroidVoid(JAVA_CLASS, "ShareImage", source, pic, url);
}
void AndroidWrapper::ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                                    const std::string& url) {
    CallAndroidVoid(JAVA_CLASS, "ShareImageText", source, title, pic, url);
}

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}

}  // namespace Quorvat::Share

// The wrapper must be set first, because both calls below dereference it. The service takes its id
// and key from Config under its own source name, then the platforms follow in list order: with two
// entries, Java gets one ShareInit and two InitPlatform calls. An empty list starts the service
// alone.
void Share::Init() {
    platformWrapper = Quorvat::Share::PlatformWrapper::platform();
    const Config& config = Config::main();
    Init(kServiceSource, config.GetShareAppId(kServiceSource), config.GetShareAppKey(kServiceSource));
    for (const SharePlatformInfo& info : config.listSharePlatform) InitPlatform(info.source, info.appId, info.appKey);
}

void Share::Init(const std::string& source, const std::string& appId, const std::string& appKey) {
    platformWrapper->Init(source, appId, appKey);
}

void Share::InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey) {
    platformWrapper->InitPlatform(source, appId, appKey);
}

// The share calls carry no receiver name, so this has to be sent before them.
void Share::SetObjectInfo(const std::string& objName) {
    platformWrapper->SetObjectInfo(objName);
}

void Share::ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                     const std::string& url) {
    // Only the source is logged; the title, detail and url stay out of the log.
    engine::Log::Debug("Share ShareWeb source=", source);
    platformWrapper->ShareWeb(source, title, detail, url);
}

void Share::ShareImage(const std::string& source, const std::string& pic, const std::string& url) {
    platformWrapper->ShareImage(source, pic, url);
}

void Share::ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                           const std::string& url) {
    platformWrapper->ShareImageText(source, title, pic, url);
}

void Share::ShareText(const std::string& /*source*/, const std::string& /*title*/, const std::string& /*url*/) {}

// The first component to wake becomes the main one. A later one leaves it in place, so lookups
// through main() keep giving the same object.
void ShareCommon::Awake() {
    if (!main()) SetMain(this);
}

// The string is the name the class is registered under and is not tied to the C++ name by the
// compiler, so a rename must cover both.
void RegisterShareClasses(engine::Registry& registry) {
    registry.Add<ShareCommon>("ShareCommon");
}
