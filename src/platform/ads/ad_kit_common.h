#pragma once
/// The app's ad controller, a component on the root scene object. It decides whether a banner, interstitial, splash,
/// native or rewarded-video ad may be asked for (the review gate, the ad-free days, the switches), hands the request
/// to the ad bridges with the source that the ad configuration names, walks on to the next configured source when the
/// Android side reports a failure, and tells the screen that asked. The ad networks are the Android side's; their
/// results come back as messages to this component, by the names registered in `Describe`.
///
/// It does not load ad configuration (that is `AdConfig`) nor draw anything.
///
///     AdKitCommon* ads = AdKitCommon::main();
///     ads->callbackAdVideoFinish = AdKitCommon::OnAdKitFinishDelegate(this, &Shop::OnAdKitFinish);
///     ads->ShowAdVideo();   // later (VIDEO, SUCCESFULL, "advideo") when it was watched to the end

#include <string>

#include "app/core/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/registry.h"
#include "engine/scene/sequence.h"

class AdKitCommon : public engine::Component, public SceneMain<AdKitCommon> {
public:
    /// The kind of ad reported to listeners; the configuration numbers kinds differently (`AdConfigParser`).
    enum class AdType { BANNER = 0, INSERT = 1, NATIVE = 2, VIDEO = 3, Splash = 4 };
    enum class AdStatus { FAIL = 0, SUCCESFULL = 1, START = 2, CLOSE = 3 };
    using OnAdKitFinishDelegate =
        engine::Delegate<void(AdKitCommon::AdType, AdKitCommon::AdStatus, const std::string&)>;

    /// Interstitial-free days on the Huawei channel while the device is in a store-review city.
    static constexpr int INSERT_NOAD_DAY = 1;
    /// Applied to a reported banner height.
    static constexpr float BANNER_HEIGHT_SCALE = 1.25f;

    bool enableBanner = true;
    bool enableInsert = true;
    bool isAdVideoFinish = false;
    /// The banner's height in world units, in screen pixels (with the navigation bar) and in canvas units.
    float heightAdWorld = 0;
    float heightAdScreen = 0;
    float heightAdCanvas = 0;
    /// Interstitial-free days of the Huawei channel; 0 until the region look-up has ended.
    int adinsertNoadDay = 0;
    /// Banner, interstitial, splash and native outcomes; the last listener set wins, an empty slot drops them.
    OnAdKitFinishDelegate callbackFinish;
    /// Rewarded-video outcomes.
    OnAdKitFinishDelegate callbackAdVideoFinish;

    static void Describe(engine::ClassBuilder<AdKitCommon>& c);
    void Awake() override;

    void InitAdBanner();
    /// When `enableBanner`: shows or hides the banner.
    void ShowAdBanner(bool isShow);
    void AdBannerSetScreenOffsetY(float y);
    /// Loads the configured interstitial source.
    void InitAdInsert();
    /// Shows the loaded interstitial when the gates pass and a draw from 0 to 99 is at most `rate`.
    void ShowAdInsert(int rate);
    /// Level-cadence interstitial: on every `step`-th level but level 0 (a step below 2 counts as 1), or always.
    void ShowAdInsertWithStep(int step, bool isAlwasy);
    /// Sets the video type to rewarded and loads the configured video source.
    void InitAdVideo();
    /// Loads and shows a rewarded video; nothing before the review gate has opened.
    void ShowAdVideo();
    void ShowAdSplash(const std::string& source);
    void ShowAdNativeSplash(const std::string& source);
    /// Starts the region look-up that sets `adinsertNoadDay`.
    void GetIPInfo();
    void PreInit();
    /// The main-thread part of a finished video: the music again, then (VIDEO, SUCCESFULL, "advideo").
    void DoAdVideoDidFinish();

    // Messages from the Android side, one text each.
    void AdBannerDidReceiveAd(const std::string& str);
    void AdBannerDidReceiveAdFail(const std::string& str);
    void AdBannerDidClick(const std::string& str);
    void AdInsertWillShow(const std::string& str);
    void AdInsertDidClose(const std::string& str);
    void AdInsertDidFail(const std::string& str);
    void AdSplashWillShow(const std::string& str);
    void AdSplashDidClose(const std::string& str);
    void AdSplashDidFail(const std::string& str);
    void AdNativeDidLoad(const std::string& str);
    void AdNativeDidFail(const std::string& str);
    void AdVideoDidStart(const std::string& str);
    void AdVideoDidFinish(const std::string& str);
    void AdVideoDidFail(const std::string& str);

    // Receivers that take the outcome as a method name.
    void AdBannerCallbackKorrun(const std::string& source, const std::string& method, int w, int h);
    void AdInsertCallbackKorrun(const std::string& source, const std::string& method);
    void AdVideoCallbackKorrun(const std::string& source, const std::string& method);
    /// Waits one frame, then resumes the music and reports (VIDEO, SUCCESFULL, str).
    engine::Sequence AdVideoDidFinishMainThread(std::string str);

private:
    engine::Sequence LookUpRegion();
    /// On a fail message of banners, interstitials or videos (by source type): the next untried source, loaded and
    /// shown at once, or FAIL past the end of the list.
    void WalkFallback(int sourceType);
    void ResumeMusic();
    void ReportFinish(AdType type, AdStatus status, const std::string& str = {});
    void ReportVideo(AdStatus status, const std::string& str = {});
    bool InsertBlockedByRegion() const;
};

void RegisterAdClasses(engine::Registry& registry);
