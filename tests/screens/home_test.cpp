/*
 * Runs the whole app through AppRun and checks what the home screen shows, stores and asks of the
 * ad kit: consent notices, exit alert, return from other screens and channel rules. Tests click
 * named handlers or send keys, wait for the effect, then read live objects, preferences, log lines
 * or recorded calls. HomeApp brings a run to a settled start, and Accept takes it past the first
 * notice. A restart keeps the preferences, which is how one launch affects the next. Asking about
 * the interstitial covers only the calls since the previous question, so the order of those
 * questions is part of each test.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "app/core/common.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"
#include "engine/storage/preferences.h"
#include "platform/version/version_fixture.h"
#include "screens/home/home_view_controller.h"
#include "screens/home/main_view_controller.h"
#include "screens/home/ui_home_ladder.h"
#include "screens/privacy/ui_privacy.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "ui/alert/ui_view_alert.h"
#include "ui/touch/ui_touch_event.h"
#include "ui/view/ui_root.h"
#include "ui/view/ui_sample.h"
#include "ui/widgets/ui_button.h"

namespace ladder::testing {
namespace {

// Seconds of app time stepped after a start, click or key, before its effect is checked.
constexpr double kStarted = 1.0;
constexpr const char* kAskInterstitial = "adIndsert_setAd";

/// Whether the app has set up an interstitial since last asked (the ad kit may try further sources after a fail).
bool AskedForInterstitial(AppRun& app) {
    // Reading the calls uses them up. A true answer therefore needs a new request since the last
    // question, and a test that expects false must first have asked about the earlier request.
    for (const auto& call : app.Calls()) {
        if (call["method"] == kAskInterstitial) return true;
    }
    return false;
}

bool PrivacyOpen(AppRun& app) {
    return !app.Find("UIPrivacy").empty();
}

// Looks at direct children of the main world only, and leaves out those already destroyed but
// still listed.
int WorldObjectsNamed(const char* name) {
    int count = 0;
    for (const auto& child : UIRoot::MainWorld()->children()) {
        if (child->IsAlive() && child->name == name) ++count;
    }
    return count;
}

// An app whose constructor has already gone through Start, so on a fresh install the privacy
// notice is open when a test gets it.
struct HomeApp {
    explicit HomeApp(AppRunOptions options = {}) : app(std::move(options)) { Start(); }
    /// The store check of some channels runs on a worker; the app comes once it has ended.
    void Start() {
        // The first wait steps the frames that begin the start-up work, Settle lets that work end,
        // and the second wait gives the screen that follows time to appear.
        app.Wait(kStarted);
        app.Settle();
        app.Wait(kStarted);
    }
    // Needs the privacy notice to be open. The wait lets the notice close and the ad request go
    // out before the caller looks.
    void Accept() {
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(kStarted);
    }
    // Initialised before the constructor's body runs, which is why Start can already step it
    // there.
    AppRun app;
};

TEST(Home, FirstLaunchAsksForConsentAndOnlyThenForTheInterstitial) {
    HomeApp home;
    EXPECT_TRUE(PrivacyOpen(home.app));
    // Besides checking, this clears the calls of the start, so the next question covers the pause
    // and resume alone.
    EXPECT_FALSE(AskedForInterstitial(home.app));

    home.app.Pause();
    home.app.Resume();
    EXPECT_FALSE(AskedForInterstitial(home.app)) << "a resume while the notice is open asks for no ad";

    home.Accept();
    EXPECT_FALSE(PrivacyOpen(home.app));
    EXPECT_TRUE(AskedForInterstitial(home.app));
    // This stored 1 is what lets a later launch skip the notice.
    EXPECT_EQ(home.app.Prefs()[UIPrivacy::KEY_DISABLE_UIPRIVACY], 1);

    // The request made on accepting was used up by the question above, so a true answer after this
    // resume can only come from the resume.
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
    // Checks that the key is absent, not merely 0: a refusal must leave no trace, or the next
    // launch could take the question as answered.
    EXPECT_FALSE(home.app.Prefs().contains(UIPrivacy::KEY_DISABLE_UIPRIVACY));
    EXPECT_FALSE(AskedForInterstitial(home.app));

    // Restart begins a new launch over the same stored data. Start must be called again, since the
    // constructor did so only for the first launch.
    home.app.Restart();
    home.Start();
    EXPECT_TRUE(PrivacyOpen(home.app));
}

TEST(Home, TheBackKeyLeavesEitherNoticeOpenUntilItIsAnswered) {
    struct Case {
        const char* notice;
        const char* key;
    };
    for (Case c : {Case{"UIPrivacy", UIPrivacy::KEY_DISABLE_UIPRIVACY},
                   Case{"UIPrivacyDataGuide", UIPrivacyDataGuide::KEY_DISABLE_UIPrivacyDataGuide}}) {
        SCOPED_TRACE(c.notice);
        HomeApp home;
        // The first launch opens the privacy notice by itself, while the data-use notice has to be
        // opened by hand and then lies over it.
        if (std::string(c.notice) == "UIPrivacyDataGuide") {
            HomeViewController::main().ShowPrivacyDataGuide();
            home.app.Wait(kStarted);
        }
        // Without exactly one notice before the key, finding one afterwards would not show that
        // the key left it alone.
        ASSERT_EQ(home.app.Find(c.notice).size(), 1u);
        home.app.Key("escape");
        home.app.Wait(kStarted);
        EXPECT_EQ(home.app.Find(c.notice).size(), 1u);
        EXPECT_TRUE(home.app.Find("UIViewAlert").empty()) << "the home screen below does not hear the key";
        EXPECT_FALSE(home.app.run().QuitRequested());
        EXPECT_FALSE(home.app.Prefs().contains(c.key));
    }
}

TEST(Home, TheDataUseNoticeAsksForTheAdOnlyOnceAccepted) {
    for (bool isYes : {true, false}) {
        SCOPED_TRACE(isYes ? "yes" : "no");
        // Over the privacy notice of the first run, which is not answered: only the data-use answer counts.
        HomeApp home;
        HomeViewController::main().ShowPrivacyDataGuide();
        home.app.Wait(kStarted);
        // Also empties the recorded calls, so that a request seen after the click belongs to the
        // answer.
        ASSERT_FALSE(AskedForInterstitial(home.app));
        home.app.Click(isYes ? "UIPrivacyDataGuide.OnClickBtnYes" : "UIPrivacyDataGuide.OnClickBtnNo");
        home.app.Wait(kStarted);
        EXPECT_TRUE(home.app.Find("UIPrivacyDataGuide").empty());
        // Each expectation follows the answer: yes gives an ad request and a stored key, no gives
        // neither and quits instead.
        EXPECT_EQ(AskedForInterstitial(home.app), isYes);
        EXPECT_EQ(home.app.Prefs().contains(UIPrivacyDataGuide::KEY_DISABLE_UIPrivacyDataGuide), isYes);
        EXPECT_EQ(home.app.run().QuitRequested(), !isYes);
    }
}

TEST(Home, PressesOnTheLogoAreLogged) {
    HomeApp home;
    home.Accept();
    // Created after Accept, so the clicks and frames of the start add nothing to the counts.
    LogCapture log;
    // The cast gives null if the home view is of another class, and the assertion stops the test
    // before either pointer is used.
    auto* view = dynamic_cast<UIHomeLadder*>(HomeViewController::main().uiHome.Get());
    ASSERT_TRUE(view && view->objLogo);
    glm::vec2 centre = view->objLogo->worldRect().Center();
    // Down and up at the same point make a click, so one press must log three statuses, each
    // exactly once.
    home.app.Down(centre.x, centre.y);
    home.app.Up(centre.x, centre.y);
    for (int status : {UITouchEvent::STATUS_TOUCH_DOWN, UITouchEvent::STATUS_TOUCH_UP, UITouchEvent::STATUS_Click}) {
        EXPECT_EQ(log.Count("UIHomeLadder OnUITouchEvent status=" + std::to_string(status)), 1) << status;
    }
}

TEST(Home, ItsFirstDrawnFrameIsMarkedOnceInTheDebugLog) {
    constexpr const char* kMark = "UIHomeBase first frame drawn";
    // AppRun is used directly because HomeApp steps frames in its constructor, before a log
    // capture made here could hear them.
    AppRun app;
    // The test draws by hand through this system, which separates stepping a frame from drawing
    // it.
    auto& graphics = app.run().EnsureSystem<engine::Graphics>();
    LogCapture log;
    app.Wait(kStarted);
    // The view must exist by now, or a count of zero would prove nothing about waiting for the
    // draw.
    ASSERT_FALSE(HomeViewController::main().uiHome.Get() == nullptr);
    EXPECT_EQ(log.Count(kMark), 0) << "stepped, nothing drawn yet";
    ASSERT_TRUE(graphics.Draw());
    // A second draw, so that a mark written on every frame would give 2 and fail.
    graphics.Draw();
    EXPECT_EQ(log.Count(kMark), 1);
}

TEST(Home, StoredConsentShowsNoNoticeAndAsksForTheAdAtOnce) {
    HomeApp home;
    home.Accept();
    // The consent comes only from the click in Accept, so this also covers its being saved and
    // read back across launches.
    home.app.Restart();
    home.Start();
    EXPECT_FALSE(PrivacyOpen(home.app));
    EXPECT_TRUE(AskedForInterstitial(home.app));
}

TEST(Home, TheLogoCarriesTheNameAndNoTextRepeatsItInAnyLanguageOrEdition) {
    struct Case {
        const char* locale;
        std::vector<std::string> editions;
        const char* name;
    };
    // The pad case expects the same name as the plain one: the edition's mark must be cut together
    // with the space beside it.
    for (const Case& c :
         {Case{"en_US", {}, "Sky Ladder"}, Case{"zh_CN", {}, "天空之梯"}, Case{"en_US", {"pad"}, "Sky Ladder"}}) {
        SCOPED_TRACE(std::string(c.locale) + (c.editions.empty() ? "" : " pad"));
        HomeApp home({.editions = c.editions, .locale = c.locale});
        home.Accept();
        EXPECT_EQ(Common::GetAppNameDisplay(), c.name) << "no space left where the edition's mark was cut";
        for (const std::string& text : home.app.Texts()) {
            // A substring search, so a longer text that merely contains the name fails too.
            EXPECT_EQ(text.find(c.name), std::string::npos) << text;
        }
    }
}

TEST(Home, EscapeOpensTheExitAlertWhoseNoKeepsTheGameRunning) {
    HomeApp home;
    home.Accept();
    // No comes first because the run must survive it. The second pass uses the same app and so
    // also shows that the alert opens again after being dismissed.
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
    // Uses up the request made on accepting. The later check for no request would otherwise see
    // that one.
    ASSERT_TRUE(AskedForInterstitial(home.app));
    ASSERT_EQ(WorldObjectsNamed("Trees"), 1);
    ASSERT_EQ(WorldObjectsNamed("Cloud"), 1);

    // Another screen over a world that nobody clears, and back.
    MainViewController::main().Push(&SampleViewController::main());
    home.app.Wait(kStarted);
    EXPECT_TRUE(home.app.Find("UIHomeLadder").empty());
    // Popping builds a new home view, while the backdrop objects stayed in the world all along.
    // Building them again would raise the counts of Trees and Cloud to 2.
    MainViewController::main().Pop();
    home.app.Wait(kStarted);

    EXPECT_EQ(home.app.Find("UIHomeLadder").size(), 1u);
    EXPECT_EQ(home.app.Find("UIHomeSideBar").size(), 1u);
    EXPECT_EQ(home.app.Find("UIHomeCenterBar").size(), 1u);
    EXPECT_FALSE(PrivacyOpen(home.app));
    EXPECT_FALSE(AskedForInterstitial(home.app));
    EXPECT_EQ(WorldObjectsNamed("Trees"), 1);
    EXPECT_EQ(WorldObjectsNamed("Cloud"), 1);
    // One run for the launch and one for the return.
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

    // Inside the game the key goes back to the home screen instead of raising the exit alert.
    home.app.Key("escape");
    home.app.Wait(kStarted);
    EXPECT_EQ(home.app.Find("UIHomeLadder").size(), 1u);
    EXPECT_FALSE(PrivacyOpen(home.app));
    EXPECT_FALSE(AskedForInterstitial(home.app));
    EXPECT_EQ(WorldObjectsNamed("Trees"), 1);
    EXPECT_EQ(home.app.Stats()["errors"], 0);
}

// Whether the centre bar's button is active. A missing bar or button counts as not shown.
bool Shown(AppRun& app, const char* button) {
    auto bars = app.Find("UIHomeCenterBar");
    if (bars.empty()) return false;
    for (const auto& found : app.Find("UIButton")) {
        // Inactive buttons are found as well, so being in the list is not enough and the active
        // flag decides. The first button of that name settles it.
        if (found["object"] == button) return found["active"];
    }
    return false;
}

TEST(Home, OnTheHuaweiChannelLearnAndFreeStandInForPlayUntilTheReviewEnds) {
    struct Case {
        bool gateOpen;
        bool play, learn, free;
    };
    // With the stored flag at 0, Learn and Free are shown and Play is hidden; with 1 it is the
    // other way round.
    for (Case c : {Case{false, false, true, true}, Case{true, true, false, false}}) {
        HomeApp home({.editions = {"huawei"}});
        // Stored before the restart, so the home screen of the second launch is built with the
        // flag already in place.
        home.app.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, c.gateOpen ? 1 : 0);
        home.app.Restart();
        home.Start();
        // The first launch was never answered, so the notice is open again and can be clicked.
        home.Accept();
        SCOPED_TRACE(c.gateOpen ? "review over" : "in review");
        EXPECT_EQ(Shown(home.app, "BtnPlay"), c.play);
        EXPECT_EQ(Shown(home.app, "BtnLearn"), c.learn);
        EXPECT_EQ(Shown(home.app, "BtnFree"), c.free);
    }
}

// Reads a resource from the source tree, not from an overlay. A file that cannot be opened gives
// an empty string, on which the JSON parser throws.
std::string ReadShipped(const std::string& relative) {
    std::ifstream in(std::string(LADDER_SOURCE_DIR) + "/Assets/Resources/" + relative);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The shipped home view and centre bar, each with an ad-video button, and an app-centre panel.
void WriteAdVideoAndAppCenter(ScratchFolder& overlay) {
    // Ordered JSON keeps the keys of the shipped prefabs in their own order when they are written
    // out again.
    const nlohmann::ordered_json button = {{"name", "BtnAdVideo"},
                                           {"rect", {{"size", {100, 100}}}},
                                           {"Image", nlohmann::json::object()},
                                           {"Button", nlohmann::json::object()},
                                           {"UIButton", nlohmann::json::object()}};
    for (const char* view : {"UIHomeLadder", "UIHomeCenterBar"}) {
        std::string file = std::string("App/Prefab/Home/") + view + ".prefab";
        auto prefab = nlohmann::ordered_json::parse(ReadShipped(file));
        // The view's field refers to the button by name, so this name and that of the child added
        // next must stay the same.
        prefab[view]["btnAdVideo"] = "@BtnAdVideo";
        prefab["children"].push_back(button);
        overlay.Write("Resources/" + file, prefab.dump());
    }
    // The panel needs both an entry in this table and the prefab the entry points to. The shipped
    // table is extended, so its other entries remain.
    auto keys = nlohmann::ordered_json::parse(ReadShipped("ConfigData/Prefab/ConfigPrefabApp.json"));
    keys["UIHomeAppCenter"] = "App/Prefab/Home/UIHomeAppCenter.prefab";
    overlay.Write("Resources/ConfigData/Prefab/ConfigPrefabApp.json", keys.dump());
    overlay.Write("Resources/App/Prefab/Home/UIHomeAppCenter.prefab",
                  R"({"name": "UIHomeAppCenter", "rect": {"size": [100, 100]}, "UIView": {}})");
}

TEST(Home, ChannelRulesForTheAdVideoAndAppCentreAndTheUpdateAlert) {
    struct Case {
        const char* channel;
        int dayOfUse;  // the first day of use is day 1
        bool adsShown, alertShown;
    };
    // The version server offers a newer version, which also opens the review gate; the Play page answers nothing.
    for (Case c : {Case{"xiaomi", 3, true, false}, Case{"xiaomi", 4, true, true}, Case{"gp", 4, false, false}}) {
        SCOPED_TRACE(std::string(c.channel) + " day " + std::to_string(c.dayOfUse));
        VersionFixture fixture({.channel = c.channel, .scene = ReadShipped("Scenes/Main.prefab")});
        fixture.server.Reply("/AppVersion_xiaomi", 200, "9.0.0");
        // The overlay and the server's reply must be ready before the app is constructed, as it
        // reads them while starting.
        WriteAdVideoAndAppCenter(fixture.overlay);
        AppRun app(fixture.Options());
        constexpr int64_t kDay = 86400;
        std::string version = Common::GetAppVersion();
        app.run().prefs().SetInt("key_app_first_use_" + version, 1);
        // Puts the first use in the middle of a day, clear of its edges. Day 4 gives 3 * 86400 +
        // 43200 = 302400 seconds ago, which is 3.5 days and so within the fourth day; day 3 gives
        // 2.5 days.
        app.run().prefs().SetString(
            "key_app_first_use_second_" + version,
            std::to_string(Common::GetCurrentTimeSecond() - (c.dayOfUse - 1) * kDay - kDay / 2));
        // Waits for a condition instead of a fixed time, because the start depends on a server's
        // answer.
        ASSERT_TRUE(VersionFixture::Until(app, [&] { return !app.Find("UIHomeLadder").empty(); }));
        app.Wait(kStarted);
        ASSERT_TRUE(AppGate::appCheckHasFinished());

        // The counts guard the loops below, which would pass without checking anything if no
        // object matched. Two buttons are expected, one in the home view and one in the centre
        // bar.
        int adVideoButtons = 0, appCenters = 0;
        for (const auto& found : app.Find("Button")) {
            if (found["object"] != "BtnAdVideo") continue;
            ++adVideoButtons;
            EXPECT_EQ(found["active"], c.adsShown);
        }
        for (const auto& found : app.Find("UIView")) {
            if (found["object"] != "UIHomeAppCenter") continue;
            ++appCenters;
            EXPECT_EQ(found["active"], c.adsShown);
        }
        EXPECT_EQ(adVideoButtons, 2);
        EXPECT_EQ(appCenters, 1);

        auto* alert = app.run().scene.FindObjectOfType<UIViewAlert>();
        // Stops here on a mismatch. In the cases without an alert the pointer is null and the
        // block below is skipped.
        ASSERT_EQ(alert != nullptr, c.alertShown);
        if (alert) {
            EXPECT_EQ(alert->keyName, UIHomeBase::STR_KEYNAME_VIEWALERT_UPDATE_VERSION);
            EXPECT_FALSE(alert->btnNo->object().activeSelf()) << "the update alert has no No button";
        }
    }
}

}  // namespace
}  // namespace ladder::testing
