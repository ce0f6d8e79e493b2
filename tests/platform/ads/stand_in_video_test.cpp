#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "platform/ads/ad_kit_common.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

using ::testing::ElementsAre;

constexpr const char* kPanel = "StandInAdPanel";

/// The app with a listener on rewarded videos; the review gate open, or kept closed by a channel whose store check
/// keeps it closed when the store cannot be reached.
struct VideoRun {
    // Static because it runs while app is still being initialised. It writes into overlay, which
    // therefore has to be declared before app, since members are initialised in the order of their
    // declaration.
    static AppRunOptions Options(bool gateOpen, const ScratchFolder& overlay, const std::string& locale) {
        if (gateOpen) return {.locale = locale};
        overlay.Write("StreamingAssets/GameData/common/channel.json", R"({"channel_android": "huawei"})");
        return {.overlays = {overlay.path()}, .locale = locale};
    }
    explicit VideoRun(bool gateOpen = true, const std::string& locale = "en_US")
        : app(Options(gateOpen, overlay, locale)) {
        if (gateOpen) app.run().prefs().SetInt("app_check_finished", 1);
        app.Wait(0.2);
        Listen();
    }
    // Assigning replaces the callback that was there. OverTheHomeScreen calls this again once the
    // home screen is up, so that this listener is the one in place whatever ran in between.
    void Listen() {
        AdKitCommon::main()->callbackAdVideoFinish = AdKitCommon::OnAdKitFinishDelegate::Unbound(
            [this](AdKitCommon::AdType, AdKitCommon::AdStatus status, const std::string& text) {
                heard.push_back(std::to_string(static_cast<int>(status)) + (text.empty() ? "" : " " + text));
            });
    }
    /// Answers the first run's privacy notice, so that the home screen below takes the back key.
    void OverTheHomeScreen() {
        app.Wait(1);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(1);
        Listen();
    }
    size_t Panels() { return app.Find(kPanel).size(); }
    size_t Alerts() { return app.Find("UIViewAlert").size(); }
    ScratchFolder overlay;
    AppRun app;
    std::vector<std::string> heard;
};

// Status numbers as Listen writes them: 2 is a start, which carries no text, and 1 is a completed
// video with its text.
const std::string kStart = "2";
const std::string kWatched = "1 advideo";

TEST(StandInVideo, StartsWhenShownAndFinishesAfterThreeSeconds) {
    VideoRun video;
    AdKitCommon::main()->ShowAdVideo();
    video.app.Wait(0.1);
    EXPECT_THAT(video.heard, ElementsAre(kStart));
    ASSERT_EQ(video.Panels(), 1u);
    EXPECT_THAT(video.app.Texts(), ::testing::Contains("This is where a video ad would play"));
    // 0.1 + 2.7 = 2.8 seconds is still short of the limit, and the next 0.4 brings it to 3.2, just
    // past it.
    video.app.Wait(2.7);
    EXPECT_THAT(video.heard, ElementsAre(kStart)) << "not before three seconds";
    video.app.Wait(0.4);
    EXPECT_THAT(video.heard, ElementsAre(kStart, kWatched));
    EXPECT_EQ(video.Panels(), 0u);
    EXPECT_EQ(video.app.Stats()["errors"], 0);
}

TEST(StandInVideo, ClosedEarlyByItsButtonOrTheBackKeyItNeverFinishesAndTheScreenBelowHearsNothing) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "escape" : "button");
        VideoRun video;
        video.OverTheHomeScreen();
        AdKitCommon::main()->ShowAdVideo();
        video.app.Wait(1);
        ASSERT_EQ(video.Panels(), 1u);
        if (byKey) {
            video.app.Key("escape");
        } else {
            video.app.Click("StandInAdPanel.OnClickClose");
        }
        EXPECT_EQ(video.Panels(), 0u);
        // One second before closing and four after it outlast the three-second limit, so a timer
        // left running would show up as a second report.
        video.app.Wait(4);
        EXPECT_THAT(video.heard, ElementsAre(kStart));
        EXPECT_EQ(video.Alerts(), 0u) << "the home screen's exit alert";
        // This second press proves that the home screen does answer the key, which gives the count
        // of 0 alerts above its meaning.
        video.app.Key("escape");
        video.app.Wait(0.5);
        EXPECT_EQ(video.Alerts(), 1u) << "with the panel gone the key reaches the home screen again";
        EXPECT_EQ(video.app.Stats()["errors"], 0);
    }
}

TEST(StandInVideo, SpeaksEachOfTheAppsLanguagesAndEnglishForAnyOther) {
    const std::pair<const char*, const char*> kCases[] = {
        {"en_US", "Close"},     {"zh_CN", "关闭"},   {"ja_JP", "閉じる"}, {"fr_FR", "Fermer"},
        {"de_DE", "Schließen"}, {"it_IT", "Chiudi"}, {"ko_KR", "닫기"},   {"ru_RU", "Закрыть"},
        {"es_ES", "Cerrar"},    {"pt_BR", "Close"},  {"C", "Close"}};
    // The locale is fixed when the app starts, so each language needs a run of its own.
    for (auto [locale, close] : kCases) {
        SCOPED_TRACE(locale);
        VideoRun video(true, locale);
        AdKitCommon::main()->ShowAdVideo();
        video.app.Wait(0.1);
        ASSERT_EQ(video.Panels(), 1u);
        EXPECT_THAT(video.app.Texts(), ::testing::Contains(close));
    }
}

TEST(StandInVideo, NothingPlaysBeforeTheReviewGateOpens) {
    VideoRun video(false);
    ASSERT_EQ(video.app.Prefs().value("app_check_finished", 0), 0);
    AdKitCommon::main()->ShowAdVideo();
    video.app.Wait(4);
    EXPECT_TRUE(video.heard.empty());
    EXPECT_EQ(video.Panels(), 0u);
    // The gate stops the request before it reaches the platform, so not even a native call is
    // recorded.
    EXPECT_EQ(video.app.android().Count("com.quorvat.common.AdVideoCommon", "show"), 0);
}

}  // namespace
}  // namespace ladder::testing
