#pragma once
/// The app's smaller native services, each a facade over a base wrapper (empty operations) and an Android wrapper
/// (one static call of its Java class per operation): a player for media URLs, the system photo picker and camera, a
/// hidden web view that loads a page and sends back its text, and the usage statistics, whose Android wrapper does
/// nothing.
///
/// They decide nothing. On Android only the statistics are started (by the root, after the privacy consent); the
/// others serve other builds, and the desktop answers them (host/desktop_media.h).
///
///     Quorvat::Media::MediaPlayer::main().Open(url);
///     Quorvat::Html::HtmlWebView web;
///     web.SetObjectInfo("AppScene", "OnWebViewDidFinish", "OnWebViewDidFail");
///     web.Load(url);   // the page's text comes back as a message to that object
///     Quorvat::Tongji::Tongji::Init(Config::main().GetString("APPTONGJI_ID", "0"));

#include <memory>
#include <string>

#include "engine/scene/delegate.h"

namespace Quorvat::Media {

using OnMediaPlayerEventCallBack = engine::Delegate<void(const std::string& status)>;

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void Open(const std::string& /*url*/) {}
    virtual void Close() {}
    virtual void Play() {}
    virtual void Pause() {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.MediaPlayer";
    void Open(const std::string& url) override;
    void Close() override;
    void Play() override;
    void Pause() override;
};

class PlatformWrapper {
public:
    static std::unique_ptr<BasePlatformWrapper> platform();
};

/// Plays one media URL at a time. Its wrapper is taken once, when the player is made.
class MediaPlayer {
public:
    static constexpr const char* EVENT_OPEN = "media_open";
    static constexpr const char* EVENT_COMPLETE = "media_complete";

    /// Hears the player's statuses; the last one set.
    OnMediaPlayerEventCallBack callbackMediaPlayerEvent;
    std::unique_ptr<BasePlatformWrapper> platform;

    static MediaPlayer& main();
    void Init();

    /// Hands the URL to the player unchanged.
    void Open(const std::string& url);
    void Close();
    void Play();
    void Pause();
    /// A status from the player, passed to the listener when one is set.
    void OnMediaPlayerEvent(const std::string& status);
};

}  // namespace Quorvat::Media

namespace Quorvat::SysImageLib {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& /*objName*/, const std::string& /*objMethod*/) {}
    virtual void OpenImage() {}
    virtual void OpenCamera() {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.ImageSelectKorrun";
    void SetObjectInfo(const std::string& objName, const std::string& objMethod) override;
    void OpenImage() override;
    void OpenCamera() override;
};

class PlatformWrapper {
public:
    static std::unique_ptr<BasePlatformWrapper> platform();
};

/// The system's photo picker and camera. The chosen picture would come back as a message to the object and method
/// named by `SetObjectInfo`. Each call takes a fresh wrapper.
class SysImageLib {
public:
    static SysImageLib& main();
    void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    void OpenImage();
    void OpenCamera();
};

}  // namespace Quorvat::SysImageLib

namespace Quorvat::Html {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void Load(const std::string& /*url*/) {}
    virtual void SetObjectInfo(const std::string& /*name*/, const std::string& /*methodFinish*/,
                               const std::string& /*methodFail*/) {}
};

/// Keeps the Java class it calls, opened on first use.
class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.HtmlWebView";
    /// The class handle; empty until first use.
    std::string javaClass;

    void Load(const std::string& url) override;
    void SetObjectInfo(const std::string& name, const std::string& methodFinish,
                       const std::string& methodFail) override;

private:
    void OpenClass();
};

/// A hidden web view. The page's text comes back as a message to the names given by `SetObjectInfo`. Its wrapper is
/// made on the first call and kept.
class HtmlWebView {
public:
    std::unique_ptr<BasePlatformWrapper> platform;

    void Load(const std::string& url);
    void SetObjectInfo(const std::string& name, const std::string& methodFinish, const std::string& methodFail);

private:
    BasePlatformWrapper& Platform();
};

}  // namespace Quorvat::Html

namespace Quorvat::Tongji {

class TongjiBasePlatformWrapper {
public:
    virtual ~TongjiBasePlatformWrapper() = default;
    virtual void Init(const std::string& /*appKey*/) {}
};

/// The statistics have no Java side in this app: its operation sends nothing.
class TongjiAndroidWrapper : public TongjiBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS_AD = "com.quorvat.common.CommonAd";
    void Init(const std::string& /*appKey*/) override {}
};

class TongjiPlatformWrapper {
public:
    static std::unique_ptr<TongjiBasePlatformWrapper> platform();
};

class Tongji {
public:
    /// Starts the statistics with the app's key; a fresh wrapper each time.
    static void Init(const std::string& appKey);
};

}  // namespace Quorvat::Tongji
