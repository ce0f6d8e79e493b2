#pragma once
/// The ad bridges: one per kind of ad, each a static facade with its base wrapper (empty operations, kept by those
/// that the Android side does not serve), its Android wrapper (one static call of the kind's Java class per operation)
/// and its factory, which gives a new Android wrapper on every platform. Every facade call takes a fresh wrapper. The
/// loads of banners, interstitials and videos first set the kind's fallback position in the ad configuration; nothing
/// else here touches it.
///
/// They decide nothing: the gates and the fallback walk are the ad kit's (`AdKitCommon`).
///
///     using namespace Quorvat::AdKit;
///     AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD);
///     AdVideo::InitAd("admob");
///     AdVideo::ShowAd();        // "AdVideoDidStart" and "AdVideoDidFinish" come back to the ad kit

#include <memory>
#include <string>

namespace Quorvat::AdKit {

/// The operations of a video-shaped ad class (rewarded videos, the offer wall), in slot order, all empty.
class VideoShapedBasePlatformWrapper {
public:
    virtual ~VideoShapedBasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& /*objName*/, const std::string& /*objMethod*/) {}
    virtual void SetType(int /*type*/) {}
    virtual void InitAd(const std::string& /*source*/) {}
    virtual void PreLoad(const std::string& /*source*/) {}
    virtual void ShowAd() {}
    virtual void OnClickAd() {}
};
/// One static call of `Kind::JAVA_CLASS` per operation, with the same Java method names for every video-shaped kind.
template <class Kind>
class VideoShapedAndroidWrapper : public VideoShapedBasePlatformWrapper {
public:
    void SetObjectInfo(const std::string& objName, const std::string& objMethod) override;
    void SetType(int type) override;
    void InitAd(const std::string& source) override;
    void PreLoad(const std::string& source) override;
    void ShowAd() override;
    void OnClickAd() override;
};

/// The facade of a video-shaped kind: each call takes a fresh wrapper from the factory and makes its one call.
template <class Kind>
class VideoShapedAd {
public:
    using BasePlatformWrapper = VideoShapedBasePlatformWrapper;
    using AndroidWrapper = VideoShapedAndroidWrapper<Kind>;
    class PlatformWrapper {
    public:
        static std::unique_ptr<BasePlatformWrapper> platform();
    };

    static void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    /// 0 interstitial video, 1 rewarded video.
    static void SetType(int type);
    static void InitAd(const std::string& source);
    static void PreLoad(const std::string& source);
    static void ShowAd();
    static void OnClickAd();
};

class AdVideo : public VideoShapedAd<AdVideo> {
public:
    static constexpr int ADVIDEO_TYPE_INSERT = 0;
    static constexpr int ADVIDEO_TYPE_REWARD = 1;
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.AdVideoCommon";
    static bool& isHasInit();

    /// Sets the video fallback position to the source, then loads it.
    static void InitAd(const std::string& source);
};

class AdBanner {
public:
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.AdBannerCommon";

    class BasePlatformWrapper {
    public:
        virtual ~BasePlatformWrapper() = default;
        virtual void InitAd(const std::string& /*source*/) {}
        virtual void ShowAd(bool /*isShow*/) {}
        virtual void SetScreenSize(int /*w*/, int /*h*/) {}
        virtual void SetScreenOffset(int /*x*/, int /*y*/) {}
    };
    class AndroidWrapper : public BasePlatformWrapper {
    public:
        void InitAd(const std::string& source) override;
        /// Sends (isShow, 0).
        void ShowAd(bool isShow) override;
        void SetScreenSize(int, int) override {}
    };
    class PlatformWrapper {
    public:
        static std::unique_ptr<BasePlatformWrapper> platform();
    };

    /// Sets the banner fallback position to the source, then loads it.
    static void InitAd(const std::string& source);
    static void ShowAd(bool isShow);
    static void SetScreenSize(int w, int h);
    static void SetScreenOffset(int x, int y);
};

class AdInsert {
public:
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.AdInsertCommon";

    class BasePlatformWrapper {
    public:
        virtual ~BasePlatformWrapper() = default;
        virtual void SetObjectInfo(const std::string& /*objName*/) {}
        virtual void InitAd(const std::string& /*source*/) {}
        virtual void ShowAd() {}
    };
    class AndroidWrapper : public BasePlatformWrapper {
    public:
        void InitAd(const std::string& source) override;
        void ShowAd() override;
    };
    class PlatformWrapper {
    public:
        static std::unique_ptr<BasePlatformWrapper> platform();
    };

    /// Names the receiving object; the Android side does not need it.
    static void SetObjectInfo(const std::string& objName);
    /// Sets the interstitial fallback position to the source, then loads it.
    static void InitAd(const std::string& source);
    static void ShowAd();
};

/// The operations of the native-ad class, which serves native and splash ads alike.
class NativeAdBasePlatformWrapper {
public:
    virtual ~NativeAdBasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& /*objName*/, const std::string& /*objMethod*/) {}
    virtual void InitAd(const std::string& /*source*/) {}
    virtual void ShowAd() {}
    virtual void ShowSplash(const std::string& /*source*/) {}
    virtual void OnClickAd() {}
};
class NativeAdAndroidWrapper : public NativeAdBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.AdNativeCommon";
    void SetObjectInfo(const std::string& objName, const std::string& objMethod) override;
    void InitAd(const std::string& source) override;
    void ShowAd() override;
    void OnClickAd() override;
};

class AdNative {
public:
    using BasePlatformWrapper = NativeAdBasePlatformWrapper;
    using AndroidWrapper = NativeAdAndroidWrapper;
    class PlatformWrapper {
    public:
        static std::unique_ptr<BasePlatformWrapper> platform();
    };

    static void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    static void InitAd(const std::string& source);
    static void ShowAd();
    /// Nothing on Android: splash ads there are the Android side's own.
    static void ShowSplash(const std::string& source);
    static void OnClickAd();
};

/// Splash ads go through the native-ad class with the same operations: the same facade under its own name.
class AdSplash : public AdNative {};

/// The video's six operations on a class of its own.
class AdOfferWall : public VideoShapedAd<AdOfferWall> {
public:
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.AdOfferWallCommon";
    static bool& isHasInit();
};

}  // namespace Quorvat::AdKit
