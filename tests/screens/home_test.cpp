#include <string>

#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "engine/scene/game_object.h"
#include "engine/storage/preferences.h"
#include "screens/home/home_view_controller.h"
#include "screens/home/main_view_controller.h"
#include "screens/privacy/ui_privacy.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "ui/view/ui_root.h"
#include "ui/view/ui_sample.h"

namespace ladder::testing {
namespace {

constexpr double kStarted = 1.0;
constexpr const char* kAskInterstitial = "adIndsert_setAd";

/// Whether the app has set up an interstitial since last asked (the ad kit may try further sources after a fail).
bool AskedForInterstitial(AppRun& app) {
    for (const auto& call : app.Calls()) {
        if (call["method"] == kAskInterstitial) return true;
    }
    return false;
}

bool PrivacyOpen(AppRun& app) {
    return !app.Find("UIPrivacy").empty();
}

int WorldObjectsNamed(const char* name) {
    int count = 0;
    for (const auto& child : UIRoot::MainWorld()->children()) {
        if (child->IsAlive() && child->name == name) ++count;
    }
    return count;
}

struct HomeApp {
    explicit HomeApp(AppRunOptions options = {}) : app(std::move(options)) { Start(); }
    /// The store check of some channels runs on a worker; the app comes once it has ended.
    void Start() {
        app.Wait(kStarted);
        app.Settle();
        app.Wait(kStarted);
    }
    void Accept() {
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(kStarted);
    }
    AppRun app;
};

TEST(Home, FirstLaunchAsksForConsentAndOnlyThenForTheInterstitial) {
    HomeApp home;
    EXPECT_TRUE(PrivacyOpen(home.app));
    EXPECT_FALSE(AskedForInterstitial(home.app));

    home.app.Pause();
    home.app.Resume();
    EXPECT_FALSE(AskedForInterstitial(home.app)) << "a resume while the notice is open asks for no ad";

    home.Accept();
    EXPECT_FALSE(PrivacyOpen(home.app));
    EXPECT_TRUE(AskedForInterstitial(home.app));
    EXPECT_EQ(home.app.Prefs()[UIPrivacy::KEY_DISABLE_UIPRIVACY], 1);

    home.app.Pause();
    home.app.Resume();
    EXPECT_TRUE(AskedForInterstitial(home.app)) << "a resume after the consent asks again";
    EXPECT_EQ(home.app.Stats()["errors"], 0);
}

TEST(Home, DecliningQuitsStoresNothingAndAsksAgainNextTime) {
    HomeApp home;
    home.app.Click("UIPrivacy.OnClickBtnNo");
    home.app.Wait(kStarted);
    EXPECT_TRUE(home.app.run().QuitRequested());
    EXPECT_FALSE(home.app.Prefs().contains(UIPrivacy::KEY_DISABLE_UIPRIVACY));
    EXPECT_FALSE(AskedForInterstitial(home.app));

    home.app.Restart();
    home.Start();
    EXPECT_TRUE(PrivacyOpen(home.app));
}

TEST(Home, StoredConsentShowsNoNoticeAndAsksForTheAdAtOnce) {
    HomeApp home;
    home.Accept();
    home.app.Restart();
    home.Start();
    EXPECT_FALSE(PrivacyOpen(home.app));
    EXPECT_TRUE(AskedForInterstitial(home.app));
}

TEST(Home, EscapeOpensTheExitAlertWhoseNoKeepsTheGameRunning) {
    HomeApp home;
    home.Accept();
    for (bool isYes : {false, true}) {
        home.app.Key("escape");
        home.app.Wait(kStarted);
        ASSERT_EQ(home.app.Find("UIViewAlert").size(), 1u);
        home.app.Click(isYes ? "UIViewAlert.OnClickBtnYes" : "UIViewAlert.OnClickBtnNo");
        home.app.Wait(kStarted);
        EXPECT_TRUE(home.app.Find("UIViewAlert").empty());
        EXPECT_EQ(home.app.run().QuitRequested(), isYes);
    }
}

TEST(Home, ReturningRebuildsTheHomeViewWithoutNoticeAdOrASecondBackdrop) {
    HomeApp home;
    home.Accept();
    ASSERT_TRUE(AskedForInterstitial(home.app));
    ASSERT_EQ(WorldObjectsNamed("Trees"), 1);
    ASSERT_EQ(WorldObjectsNamed("Cloud"), 1);

    // Another screen over a world that nobody clears, and back.
    MainViewController::main().Push(&SampleViewController::main());
    home.app.Wait(kStarted);
    EXPECT_TRUE(home.app.Find("UIHomeLadder").empty());
    MainViewController::main().Pop();
    home.app.Wait(kStarted);

    EXPECT_EQ(home.app.Find("UIHomeLadder").size(), 1u);
    EXPECT_EQ(home.app.Find("UIHomeSideBar").size(), 1u);
    EXPECT_EQ(home.app.Find("UIHomeCenterBar").size(), 1u);
    EXPECT_FALSE(PrivacyOpen(home.app));
    EXPECT_FALSE(AskedForInterstitial(home.app));
    EXPECT_EQ(WorldObjectsNamed("Trees"), 1);
    EXPECT_EQ(WorldObjectsNamed("Cloud"), 1);
    EXPECT_EQ(HomeViewController::runCount(), 2);
}

TEST(Home, PlayOpensTheGameAndBackComesHomeWithoutNoticeOrAd) {
    HomeApp home;
    home.Accept();
    ASSERT_TRUE(AskedForInterstitial(home.app));
    home.app.Click("UIHomeCenterBar.OnClickBtnPlay");
    home.app.Wait(kStarted);
    EXPECT_TRUE(home.app.Find("UIHomeLadder").empty());
    EXPECT_FALSE(home.app.Find("UIGameBase").empty());

    home.app.Key("escape");
    home.app.Wait(kStarted);
    EXPECT_EQ(home.app.Find("UIHomeLadder").size(), 1u);
    EXPECT_FALSE(PrivacyOpen(home.app));
    EXPECT_FALSE(AskedForInterstitial(home.app));
    EXPECT_EQ(WorldObjectsNamed("Trees"), 1);
    EXPECT_EQ(home.app.Stats()["errors"], 0);
}

bool Shown(AppRun& app, const char* button) {
    auto bars = app.Find("UIHomeCenterBar");
    if (bars.empty()) return false;
    for (const auto& found : app.Find("UIButton")) {
        if (found["object"] == button) return found["active"];
    }
    return false;
}

TEST(Home, OnTheHuaweiChannelLearnAndFreeStandInForPlayUntilTheReviewEnds) {
    struct Case {
        bool gateOpen;
        bool play, learn, free;
    };
    for (Case c : {Case{false, false, true, true}, Case{true, true, false, false}}) {
        HomeApp home({.editions = {"huawei"}});
        home.app.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, c.gateOpen ? 1 : 0);
        home.app.Restart();
        home.Start();
        home.Accept();
        SCOPED_TRACE(c.gateOpen ? "review over" : "in review");
        EXPECT_EQ(Shown(home.app, "BtnPlay"), c.play);
        EXPECT_EQ(Shown(home.app, "BtnLearn"), c.learn);
        EXPECT_EQ(Shown(home.app, "BtnFree"), c.free);
    }
}

}  // namespace
}  // namespace ladder::testing
