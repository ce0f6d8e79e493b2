/*
 * Turns ad requests into bridge calls and the Android side's text messages back into reports for
 * listeners. Banner, interstitial and video loads take their source from AdConfig, splash requests
 * take it from the caller, and a request that a gate refuses returns without a report. A fail
 * message for a banner, interstitial or video goes through WalkFallback, which loads the next
 * source, so those listeners hear FAIL only once the list is used up. Banner sizes are kept as
 * heights that the layout reads back, and video outcomes have a listener slot of their own.
 */
#include "platform/ads/ad_kit_common.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/net/ip_info.h"
#include "app/shell/app_scene_base.h"
#include "app/sound/audio_play.h"
#include "app/sound/music_bg_play.h"
#include "engine/audio/audio.h"
#include "engine/scene/log.h"
#include "games/frame/game_manager.h"
#include "platform/ads/ad_bridges.h"
#include "platform/ads/ad_config.h"
#include "platform/ads/ui_ad_banner.h"
#include "screens/level/level_manager.h"
#include "ui/layout/lay_out_util.h"

using engine::Log;
using Quorvat::AdKit::AdBanner;
using Quorvat::AdKit::AdConfig;
using Quorvat::AdKit::AdConfigParser;
using Quorvat::AdKit::AdInsert;
using Quorvat::AdKit::AdNative;
using Quorvat::AdKit::AdSplash;
using Quorvat::AdKit::AdVideo;

namespace {
constexpr const char* kChannelHuawei = "huawei";
constexpr const char* kSourceMobvista = "mobvista";
constexpr const char* kVideoFinishText = "advideo";
constexpr const char* kKorrunDidFinish = "AdDidFinish";
constexpr const char* kKorrunDidFail = "AdDidFail";
constexpr const char* kKorrunDidClose = "AdDidClose";
// Above the highest draw of 99, so this rate passes the draw in ShowAdInsert every time; the
// switch, gate and day checks there still apply.
constexpr int kInsertAlways = 100;
constexpr int kRateDraws = 100;  // r is drawn from 0 to 99

/// The banner text comes from outside: a scaled or summed height must not leave the range of an int.
int ClampToInt(int64_t value) {
    // The clamp has to come before the cast: 3000000000 becomes 2147483647 here, where a bare cast
    // would wrap to a negative height.
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Asked anew on each request, so an ad refused now can pass later without any reset of this
// component.
bool ReviewGateOpen() {
    return AppGate::appCheckHasFinished();
}

/// A whole integer (spaces around it and a leading "+" allowed), or 0 for anything else.
int IntOrZero(std::string_view text) {
    // The spaces and the plus sign are stripped by hand because std::from_chars accepts neither.
    constexpr std::string_view kSpaces = " \t";
    size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
    // "+50" becomes "50", but "+-5" keeps its plus so that parsing fails and gives 0 instead of
    // -5. A lone "+" fails in the same way.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error code catches empty text and values outside int, the end
    // pointer catches leftovers. "12.5" parses as 12 but stops at the dot, so the result is 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}
}  // namespace

// The strings are the names by which fields and messages are reached from outside, so renaming a
// C++ member must leave its string alone. The Korrun receivers are not registered and can only be
// called directly from C++.
void AdKitCommon::Describe(engine::ClassBuilder<AdKitCommon>& c) {
    c.Field("enableBanner", &AdKitCommon::enableBanner);
    c.Field("enableInsert", &AdKitCommon::enableInsert);
    c.Field("heightAdWorld", &AdKitCommon::heightAdWorld);
    c.Field("heightAdScreen", &AdKitCommon::heightAdScreen);
    c.Field("heightAdCanvas", &AdKitCommon::heightAdCanvas);
    c.Field("adinsertNoadDay", &AdKitCommon::adinsertNoadDay);
    c.Message("AdBannerDidReceiveAd", &AdKitCommon::AdBannerDidReceiveAd);
    c.Message("AdBannerDidReceiveAdFail", &AdKitCommon::AdBannerDidReceiveAdFail);
    c.Message("AdBannerDidClick", &AdKitCommon::AdBannerDidClick);
    c.Message("AdInsertWillShow", &AdKitCommon::AdInsertWillShow);
    c.Message("AdInsertDidClose", &AdKitCommon::AdInsertDidClose);
    c.Message("AdInsertDidFail", &AdKitCommon::AdInsertDidFail);
    c.Message("AdSplashWillShow", &AdKitCommon::AdSplashWillShow);
    c.Message("AdSplashDidClose", &AdKitCommon::AdSplashDidClose);
    c.Message("AdSplashDidFail", &AdKitCommon::AdSplashDidFail);
    c.Message("AdNativeDidLoad", &AdKitCommon::AdNativeDidLoad);
    c.Message("AdNativeDidFail", &AdKitCommon::AdNativeDidFail);
    c.Message("AdVideoDidStart", &AdKitCommon::AdVideoDidStart);
    c.Message("AdVideoDidFinish", &AdKitCommon::AdVideoDidFinish);
    c.Message("AdVideoDidFail", &AdKitCommon::AdVideoDidFail);
}

// The first instance to wake becomes main and feeds the layout its banner heights; a later one
// leaves both as they are. The delegate reads the fields at each call, so it gives the current
// heights, 0 until a banner has reported its size.
void AdKitCommon::Awake() {
    if (!main()) {
        SetMain(this);
        // The layout rules leave room for the banner by the heights this kit keeps.
        LayOutUtil::main().adBannerSource = engine::Delegate<AdBannerHeights()>(
            this, [this] { return AdBannerHeights{.canvas = heightAdCanvas, .world = heightAdWorld}; });
    }
    isAdVideoFinish = false;
}

void AdKitCommon::ReportFinish(AdType type, AdStatus status, const std::string& str) {
    callbackFinish(type, status, str);
}

// Uses a slot apart from callbackFinish, so a screen that listens for a video does not displace
// the listener for the other kinds.
void AdKitCommon::ReportVideo(AdStatus status, const std::string& str) {
    callbackAdVideoFinish(AdType::VIDEO, status, str);
}

bool AdKitCommon::InsertBlockedByRegion() const {
    // The limit day itself is still blocked: with adinsertNoadDay at 1, day index 1 is refused and
    // 2 passes. Other channels are never blocked here.
    return Config::main().channel() == kChannelHuawei && Common::GetDayIndexOfUse() <= adinsertNoadDay;
}

// Banner.

void AdKitCommon::InitAdBanner() {
    Log::Debug("AdBanner enableBanner=", enableBanner);
    if (!enableBanner || !ReviewGateOpen()) return;
    const engine::Screen& screen = run().screen;
    // Size and offset are handed over before InitAd, and the offset lifts the banner by the height
    // of the system home bar.
    AdBanner::SetScreenSize(screen.width, screen.height);
    AdBanner::SetScreenOffset(0, Device::heightSystemHomeBar());
    std::string source = AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_BANNER);
    Log::Debug("AdBanner:InitAd source=", source);
    AdBanner::InitAd(source);
    AdBanner::ShowAd(true);
}

void AdKitCommon::ShowAdBanner(bool isShow) {
    if (enableBanner) AdBanner::ShowAd(isShow);
}

void AdKitCommon::AdBannerSetScreenOffsetY(float y) {
    // Drops the fraction and replaces the home-bar offset set by InitAdBanner; the next
    // InitAdBanner that passes its gates puts that one back.
    AdBanner::SetScreenOffset(0, static_cast<int>(y));
}

// Interstitial.

void AdKitCommon::InitAdInsert() {
    if (!enableInsert) return;
    if (InsertBlockedByRegion()) return;
    if (!ReviewGateOpen()) return;
    // The bridge gets this scene object's name before the load starts.
    AdInsert::SetObjectInfo(object().name);
    AdInsert::InitAd(AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_INSERT));
}

void AdKitCommon::ShowAdInsert(int rate) {
    if (!enableInsert || !ReviewGateOpen()) return;
    // Applies on Android only, and the limit day counts as ad-free: with NO_AD_DAY at 3, day index
    // 3 is refused and 4 passes.
    if (Common::isAndroid() && Common::GetDayIndexOfUse() <= Config::main().NO_AD_DAY()) return;
    if (InsertBlockedByRegion()) return;
    int r = run().random.Range(0, kRateDraws);
    if (r <= rate) AdInsert::ShowAd();
}

// Clears the game's flag first and sets it again only when the level is due. The flag therefore
// records that the cadence picked this level, even if a gate inside InitAdInsert or ShowAdInsert
// then refuses the ad.
void AdKitCommon::ShowAdInsertWithStep(int step, bool isAlwasy) {
    GameManager& game = GameManager::main();
    game.isShowGameAdInsert = false;
    // Keeps the remainder below from dividing by zero when the step is 0.
    int every = std::max(step, 1);
    int level = LevelManager::main().gameLevel();
    // With a step of 3, levels 3, 6 and 9 pass. Level 0 needs its own test, as 0 % 3 is 0 as well.
    if (!isAlwasy && (level == 0 || level % every != 0)) return;
    InitAdInsert();
    ShowAdInsert(kInsertAlways);
    game.isShowGameAdInsert = true;
}

// Rewarded video.

void AdKitCommon::InitAdVideo() {
    if (!ReviewGateOpen()) return;
    AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD);
    std::string source = AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_VIDEO);
    Log::Debug("InitAdVideo AdVideo.InitAd =", source);
    AdVideo::InitAd(source);
}

void AdKitCommon::ShowAdVideo() {
    // Needs its own gate check, since the early return in InitAdVideo would not keep ShowAd from
    // running. Each call loads again, so callers need not call InitAdVideo first. The ad-free days
    // play no part here.
    if (!ReviewGateOpen()) return;
    InitAdVideo();
    AdVideo::ShowAd();
}

// Splash.

void AdKitCommon::ShowAdSplash(const std::string& source) {
    // A refusal by the gate or the ad-free days is silent, so a caller must not wait for
    // callbackFinish before it moves on.
    if (!ReviewGateOpen()) return;
    if (Common::isAndroid() && Common::GetDayIndexOfUse() <= Config::main().NO_AD_DAY()) return;
    AdSplash::ShowSplash(source);
}

void AdKitCommon::ShowAdNativeSplash(const std::string& source) {
    if (!ReviewGateOpen()) return;
    if (Common::isAndroid() && Common::GetDayIndexOfUse() <= Config::main().NO_AD_DAY()) return;
    AdNative::ShowSplash(source);
}

// Region.

void AdKitCommon::GetIPInfo() {
    StartSequence(LookUpRegion());
}

void AdKitCommon::PreInit() {
    GetIPInfo();
}

// Runs as a sequence, so GetIPInfo returns before the answer is there. Until the look-up ends,
// InsertBlockedByRegion works with the old value of adinsertNoadDay.
engine::Sequence AdKitCommon::LookUpRegion() {
    co_await IPInfo::main().GetIpInfoAsync();
    adinsertNoadDay = IPInfo::main().IsHuaweiAppStoreCheck() ? INSERT_NOAD_DAY : 0;
    Log::Debug("IPInfo GetIPInfo adinsertNoadDay =", adinsertNoadDay);
}

// The fallback walk.

void AdKitCommon::WalkFallback(int sourceType) {
    // Takes one step per fail message: the source loaded below may fail too, and its message leads
    // back here for the one after it. The bridges are called directly, so a fallback interstitial
    // does not go through the rate draw of ShowAdInsert again.
    std::optional<Quorvat::AdKit::AdInfo> next = AdConfig::main().GetNextUntriedPriority(sourceType);
    switch (sourceType) {
        case AdConfigParser::SOURCE_TYPE_BANNER:
            if (!next) return ReportFinish(AdType::BANNER, AdStatus::FAIL);
            Log::Debug("AdBannerDidReceiveAdFail AdBanner:InitAd source=", next->source);
            AdBanner::InitAd(next->source);
            AdBanner::ShowAd(true);
            return;
        case AdConfigParser::SOURCE_TYPE_INSERT:
            if (!next) return ReportFinish(AdType::INSERT, AdStatus::FAIL);
            AdInsert::InitAd(next->source);
            AdInsert::ShowAd();
            return;
        // Reached for videos, the only other type passed in here; FAIL goes to the video slot.
        default:
            if (!next) return ReportVideo(AdStatus::FAIL);
            AdVideo::InitAd(next->source);
            AdVideo::ShowAd();
            return;
    }
}

// Messages from the Android side.

void AdKitCommon::AdBannerDidReceiveAd(const std::string& str) {
    // Expects "width:height" in pixels. Text without a colon is dropped with no report, and a part
    // that is not a whole number counts as 0.
    size_t colon = str.find(':');
    if (colon == std::string::npos) return;
    int w = IntOrZero(std::string_view(str).substr(0, colon));
    int h = IntOrZero(std::string_view(str).substr(colon + 1));
    // A reported 50 becomes 62.5 and is cut to 62. The product is taken in double and narrowed
    // through the clamp, because scaling a height near the int limit would overflow.
    h = ClampToInt(static_cast<int64_t>(static_cast<double>(h) * BANNER_HEIGHT_SCALE));
    Log::Debug("AdBannerDidReceiveAd::w=", w, " h=", h);
    // Only the screen height includes the home bar; the world and canvas heights below are
    // converted from the scaled banner height alone. The sum is made in 64 bits so that it cannot
    // overflow before the clamp.
    heightAdScreen = static_cast<float>(ClampToInt(int64_t{h} + Device::heightSystemHomeBar()));
    AppSceneBase* root = AppSceneBase::main();
    if (root && root->mainCamera) heightAdWorld = Common::ScreenToWorldHeight(*root->mainCamera, static_cast<float>(h));
    if (root) heightAdCanvas = Common::ScreenToCanvasHeigt(root->sizeCanvas, static_cast<float>(h));
    ReportFinish(AdType::BANNER, AdStatus::SUCCESFULL, str);
    // Must follow the height updates, because the layout reads them through the delegate set in
    // Awake. Without a root scene the world and canvas heights keep their earlier values, and the
    // listener is still told.
    if (root) root->LayOut();
}

void AdKitCommon::AdBannerDidReceiveAdFail(const std::string&) {
    WalkFallback(AdConfigParser::SOURCE_TYPE_BANNER);
}

void AdKitCommon::AdBannerDidClick(const std::string& str) {
    Log::Debug("AdBannerDidClick adsource=", str);
    // Shows without loading first, so it relies on an earlier InitAdInsert.
    if (str == kSourceMobvista) ShowAdInsert(kInsertAlways);
}

void AdKitCommon::AdInsertWillShow(const std::string&) {
    ReportFinish(AdType::INSERT, AdStatus::START);
}

void AdKitCommon::AdInsertDidClose(const std::string&) {
    ReportFinish(AdType::INSERT, AdStatus::CLOSE);
}

void AdKitCommon::AdInsertDidFail(const std::string&) {
    WalkFallback(AdConfigParser::SOURCE_TYPE_INSERT);
}

void AdKitCommon::AdSplashWillShow(const std::string&) {}

void AdKitCommon::AdSplashDidClose(const std::string&) {}

// Splash and native failures do not walk the priority list; the listener gets FAIL at once, with
// the message text.
void AdKitCommon::AdSplashDidFail(const std::string& str) {
    Log::Debug("AdSplashDidFail adsource=", str);
    ReportFinish(AdType::Splash, AdStatus::FAIL, str);
}

void AdKitCommon::AdNativeDidLoad(const std::string&) {}

void AdKitCommon::AdNativeDidFail(const std::string& str) {
    Log::Debug("AdNativeDidFail adsource=", str);
    ReportFinish(AdType::NATIVE, AdStatus::FAIL, str);
}

void AdKitCommon::AdVideoDidStart(const std::string&) {
    if (AudioPlay* sounds = AudioPlay::main()) sounds->Pause();
    ReportVideo(AdStatus::START);
}

void AdKitCommon::AdVideoDidFinish(const std::string&) {
    // After the handler has returned, so that a listener may close the screen that the message reached.
    run().mainThread.Post(this, [this] { DoAdVideoDidFinish(); });
}

void AdKitCommon::AdVideoDidFail(const std::string&) {
    WalkFallback(AdConfigParser::SOURCE_TYPE_VIDEO);
}

// Both finish paths call this before they report, so a listener that changes the music has the
// last word.
void AdKitCommon::ResumeMusic() {
    if (!Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC)) return;
    // A tune that the video did not stop, such as the climb's own, goes on: starting the home tune would replace
    // it, and play even where the game's sound switch has muted the tune.
    engine::AudioDevice& audio = run().EnsureSystem<engine::Audio>().device;
    if (audio.IsPlaying(audio.Music())) return;
    if (MusicBgPlay* music = MusicBgPlay::main()) music->PlayMusicBg();
}

void AdKitCommon::DoAdVideoDidFinish() {
    ResumeMusic();
    ReportVideo(AdStatus::SUCCESFULL, kVideoFinishText);
}

// Takes the text by value because the coroutine is suspended for a frame, and a reference could
// outlive the caller's string. Unlike DoAdVideoDidFinish, it reports this text and not the fixed
// one.
engine::Sequence AdKitCommon::AdVideoDidFinishMainThread(std::string str) {
    co_await engine::NextFrame();
    ResumeMusic();
    ReportVideo(AdStatus::SUCCESFULL, str);
}

// Receivers that take the outcome as a method name.

void AdKitCommon::AdBannerCallbackKorrun(const std::string& source, const std::string& method, int w, int h) {
    Log::Debug("AdBannerCallbackKorrun source=", source, " method=", method, " w=", w, " h=", h);
    if (method == kKorrunDidFinish) {
        // Rebuilds the "w:h" text so that this route gets the same scaling, height updates and
        // layout as the Android message.
        AdBannerDidReceiveAd(std::to_string(w) + ":" + std::to_string(h));
    } else if (method == kKorrunDidFail) {
        AdBannerDidReceiveAdFail(source);
    }
}

void AdKitCommon::AdInsertCallbackKorrun(const std::string& source, const std::string& method) {
    if (method == kKorrunDidFinish) {
        // "AdDidFinish" means START for an interstitial, the same report as AdInsertWillShow
        // gives. Method names other than the three tested here are ignored.
        ReportFinish(AdType::INSERT, AdStatus::START);
    } else if (method == kKorrunDidFail) {
        AdInsertDidFail(source);
    } else if (method == kKorrunDidClose) {
        ReportFinish(AdType::INSERT, AdStatus::CLOSE);
    }
}

void AdKitCommon::AdVideoCallbackKorrun(const std::string& source, const std::string& method) {
    if (method == kKorrunDidFinish) {
        AdVideoDidFinish(source);
    } else if (method == kKorrunDidFail) {
        AdVideoDidFail(source);
    }
}

// The quoted names are separate from the C++ class names, so renaming a class does not change the
// name it is registered under.
void RegisterAdClasses(engine::Registry& registry) {
    registry.Add<AdKitCommon>("AdKitCommon");
    registry.Add<UIAdBanner>("UIAdBanner");
    registry.Add<UIAdNative>("UIAdNative");
}
