#pragma once
/// Sharing the app: a link with a title and a text, handed to the Android side's share layer for one platform
/// ("weixin", "email", ...). `Share::main()` is the facade; the first use of a run starts the share service and every
/// configured platform. The outcome comes back later as the message "ShareDidFinish" or "ShareDidFail" to the scene
/// object named by `SetObjectInfo` (the share-platform picker names its own view).
///
/// It chooses no platform (that is the picker, screens/share) and shows nothing.
///
///     Share::main().SetObjectInfo(object().name);
///     Share::main().ShareWeb("email", title, detail, Config::main().shareAppUrl());

#include <memory>
#include <string>

#include "app/core/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace Quorvat::Share {

/// The share bridge's operations; the base does nothing.
class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void Init(const std::string& /*source*/, const std::string& /*appId*/, const std::string& /*appKey*/) {}
    virtual void SetObjectInfo(const std::string& /*objName*/) {}
    virtual void InitPlatform(const std::string& /*source*/, const std::string& /*appId*/,
                              const std::string& /*appKey*/) {}
    virtual void ShareWeb(const std::string& /*source*/, const std::string& /*title*/, const std::string& /*detail*/,
                          const std::string& /*url*/) {}
    virtual void ShareImage(const std::string& /*source*/, const std::string& /*pic*/, const std::string& /*url*/) {}
    virtual void ShareImageText(const std::string& /*source*/, const std::string& /*title*/, const std::string& /*pic*/,
                                const std::string& /*url*/) {}
};

/// Each operation is the static method of the same arguments of the Java class `Share`.
class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.Share";

    void Init(const std::string& source, const std::string& appId, const std::string& appKey) override;
    void SetObjectInfo(const std::string& objName) override;
    void InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey) override;
    void ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                  const std::string& url) override;
    void ShareImage(const std::string& source, const std::string& pic, const std::string& url) override;
    void ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                        const std::string& url) override;
};

class PlatformWrapper {
public:
    /// A new Android wrapper for each call, on every platform.
    static std::unique_ptr<BasePlatformWrapper> platform();
};

}  // namespace Quorvat::Share

class Share : public Singleton<Share> {
public:
    // Kinds of shared content; nothing in this game passes them.
    static constexpr int SHARE_TYPE_TEXT = 0;
    static constexpr int SHARE_TYPE_IMAGE = 1;
    static constexpr int SHARE_TYPE_IMAGE_TEXT = 2;
    static constexpr int SHARE_TYPE_WEB = 3;
    static constexpr int SHARE_TYPE_MUSIC = 4;
    static constexpr int SHARE_TYPE_VIDEO = 5;
    static constexpr int SHARE_TYPE_WEIXIN_MINIAPP = 6;
    /// The share service that the Android side starts before any platform.
    static constexpr const char* kServiceSource = "umeng";

    std::unique_ptr<Quorvat::Share::BasePlatformWrapper> platformWrapper;

    /// Runs once, when `main()` first makes the facade: the service, then each configured platform in order.
    void Init();

    void Init(const std::string& source, const std::string& appId, const std::string& appKey);
    void InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey);
    /// Names the scene object that hears the outcome of the next shares.
    void SetObjectInfo(const std::string& objName);
    void ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                  const std::string& url);
    void ShareImage(const std::string& source, const std::string& pic, const std::string& url);
    void ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                        const std::string& url);
    /// Kept for the framework's callers; the share layer takes no plain text, so nothing is sent.
    void ShareText(const std::string& source, const std::string& title, const std::string& url);
};

/// The root scene object's receiver of share events. The outcome of a share goes to the object that the sharer
/// named, so this component takes no message; it holds the place that the Android side expects.
class ShareCommon : public engine::Component, public SceneMain<ShareCommon> {
public:
    static void Describe(engine::ClassBuilder<ShareCommon>& /*c*/) {}
    void Awake() override;
};

void RegisterShareClasses(engine::Registry& registry);
