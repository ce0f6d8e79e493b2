// The game screen around the climb: a new game on replay, the 2D camera back after leaving, the banner's height, the
// interstitial cadence and the rate prompt.

#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/shell/app_scene_base.h"
#include "engine/storage/preferences.h"
#include "games/climb/climb_fixture.h"
#include "games/frame/game_data.h"
#include "games/frame/game_manager.h"
#include "games/frame/game_view_controller.h"
#include "games/frame/ui_game_base.h"
#include "platform/version/app_version.h"
#include "platform/version/app_version_base.h"
#include "screens/level/level_manager.h"
#include "ui/alert/view_alert_manager.h"

namespace ladder::testing {
namespace {

// Checks what surrounds the climb by calling the game manager and view controller directly on a
// running ClimbGame, then reading their fields, the texts on screen, the preferences and the
// recorded platform calls. The rate prompt tests share one path: they set the check flag, move the
// calendar on a day, set the day step and call ShowUserComment, after which Prompted looks for the
// alert and Answer presses one of its buttons. Both the camera check here and the later helpers
// report on the current state, so they must be called after the action has had time to run.
bool MainCameraShown() {
    AppSceneBase* root = AppSceneBase::main();
    return root && root->mainCamera && root->mainCamera->object().activeInHierarchy();
}

TEST(GameScreen, PlayAgainBuildsAFreshClimbAndLeavingBringsBackTheHomeCamera) {
    ClimbGame game;
    EXPECT_FALSE(MainCameraShown()) << "the climb's own camera shows the ladder";
    game.Start();
    game.app.Key("space");
    // Gives the count-up time to bring the catch's points into GameData, which must be above 0 for
    // the later reset to mean anything.
    game.app.Wait(2);
    // Kept only to compare addresses; replay replaces this object, so it must not be dereferenced
    // afterwards.
    GameManager2* first = GameManager2::main();
    ASSERT_GT(GameData::main().score, 0);

    GameManager::main().GotoPlayAgain();
    game.app.Wait(0.5);
    ASSERT_TRUE(GameManager2::main());
    EXPECT_NE(GameManager2::main(), first);
    EXPECT_EQ(GameData::main().score, 0);
    // A new climb begins at 2; the tutorial's tap makes it 3 and its swipe adds nothing, so 2 also
    // shows that the tutorial has not been replayed.
    EXPECT_EQ(game.climber()->stepPassed, 2);
    EXPECT_FALSE(game.climber()->control) << "waits for the start tap again";

    game.app.Key("escape");
    game.app.Wait(1);
    EXPECT_FALSE(GameManager2::main());
    EXPECT_TRUE(MainCameraShown());
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

TEST(GameScreen, ABannerResultSetsTheBannerHeightOnly) {
    ClimbGame game;
    UIGameBase* view = GameViewController::gameBase();
    ASSERT_TRUE(view);
    GameManager& manager = GameManager::main();
    // The size is text in the form width:height, and only the second number counts: 100 * 1.25 =
    // 125 for the banner below.
    view->OnGameAdKitFinish(AdKitCommon::AdType::INSERT, AdKitCommon::AdStatus::SUCCESFULL, "0:100");
    EXPECT_FLOAT_EQ(manager.heightAdScreen, 0) << "not a banner";
    view->OnGameAdKitFinish(AdKitCommon::AdType::BANNER, AdKitCommon::AdStatus::SUCCESFULL, "0:100");
    EXPECT_FLOAT_EQ(manager.heightAdScreen, 125) << "1.25 times the reported height, with no system bar here";
    // Sent while the height is 125, so the 0 shows that a bad size overwrites the old height
    // rather than leaving it.
    view->OnGameAdKitFinish(AdKitCommon::AdType::BANNER, AdKitCommon::AdStatus::SUCCESFULL, "wide:tall");
    EXPECT_FLOAT_EQ(manager.heightAdScreen, 0) << "a size that does not parse is 0";
}

TEST(GameScreen, InterstitialsComeEveryStepOfLevels) {
    ClimbGame game;
    UIGameBase* view = GameViewController::gameBase();
    ASSERT_TRUE(view);
    struct Cadence {
        int step, level;
        bool asked;
    };
    // A step of 0 or 1 asks at every level, so 0 is never a divisor. Above that the level must be
    // a multiple of the step: 6 % 3 = 0 asks, 7 % 3 = 1 does not.
    for (Cadence cadence :
         {Cadence{0, 5, true}, {1, 5, true}, {3, 0, true}, {3, 3, true}, {3, 6, true}, {3, 4, false}, {3, 7, false}}) {
        LevelManager::main().SetGameLevel(cadence.level);
        view->ShowAdInsert(cadence.step, false);
        // The flag is checked both ways: the first false row follows true ones, so ShowAdInsert
        // must also clear it.
        EXPECT_EQ(GameManager::main().isShowGameAdInsert, cadence.asked)
            << "step " << cadence.step << ", level " << cadence.level;
    }
    // Level 7 with step 3 was just refused, so only the second argument can make the difference
    // here.
    LevelManager::main().SetGameLevel(7);
    view->ShowAdInsert(3, true);
    EXPECT_TRUE(GameManager::main().isShowGameAdInsert) << "always, when asked to";
}

bool Prompted(AppRun& app) {
    // The wait lets an alert finish opening or closing first, so every call also moves the clock
    // on by 0.6 s.
    app.Wait(0.6);
    return ::testing::Matches(::testing::Contains("Do you like the game?"))(app.Texts());
}

/// Answers the open alert with its own buttons, through the climb's canvas, which the alert lies over.
void Answer(AppRun& app, bool yes) {
    // A fatal assertion in a helper ends only the helper; the calling test records the failure and
    // carries on.
    ASSERT_TRUE(ViewAlertManager::main().ui.Get());
    app.Click(yes ? "UIViewAlert.OnClickBtnYes" : "UIViewAlert.OnClickBtnNo");
}

/// The store pages the Android side was asked to open since last asked.
std::vector<std::string> OpenedUrls(AppRun& app) {
    std::vector<std::string> urls;
    for (const auto& call : app.Calls()) {
        // An open call without arguments is skipped before args[0] is read. Reading the calls also
        // uses them up, so a second call returns only newer pages.
        if (call["method"] == "open" && !call["args"].empty()) urls.push_back(call["args"][0].get<std::string>());
    }
    return urls;
}

TEST(GameScreen, TheRatePromptComesOnTheSecondDayOfUseAndAYesIsKept) {
    ClimbGame game;
    AppRun& app = game.app;
    app.run().prefs().SetInt("app_check_finished", 1);
    GameViewController& screen = GameViewController::main();
    ASSERT_FALSE(AppVersion::main().strUrlComment().empty()) << "the store's review page";
    // The key contains the app version, so a yes silences the prompt for that version alone.
    const std::string accepted = "key_comment_" + Common::GetAppVersion();
    screen.ShowUserComment();
    EXPECT_FALSE(Prompted(app)) << "day 1 of use: too soon";

    // Moves the calendar date without running any frames, so the app is on its second day of use
    // at once.
    app.run().time.calendarStart += std::chrono::hours(24);
    AppCommon::USER_COMMENT_DAY_STEP() = 100000;
    screen.ShowUserComment();
    EXPECT_FALSE(Prompted(app)) << "a raised day step keeps it away";
    AppCommon::USER_COMMENT_DAY_STEP() = 2;
    screen.ShowUserComment();
    ASSERT_TRUE(Prompted(app)) << "day 2";
    Answer(app, false);
    EXPECT_FALSE(app.Prefs().contains(accepted)) << "a no stores nothing";
    // Still the same day with the same day step: a no must not start a new waiting period.
    screen.ShowUserComment();
    ASSERT_TRUE(Prompted(app)) << "and it comes again";

    // The shipped game is for children: the store page waits for the parental gate, and a closed gate keeps asking.
    app.Calls();
    // The yes only opens the gate. Neither the page nor the stored answer may follow until the
    // gate is passed, which is why both are checked after the gate is closed with the back key.
    Answer(app, true);
    app.Wait(0.6);
    ASSERT_EQ(app.Find("UIParentGate").size(), 1u);
    app.Key("escape");
    app.Wait(0.6);
    EXPECT_TRUE(OpenedUrls(app).empty());
    EXPECT_FALSE(app.Prefs().contains(accepted));
    screen.ShowUserComment();
    ASSERT_TRUE(Prompted(app));
    Answer(app, true);
    app.Wait(0.6);
    app.PassParentGate();
    app.Wait(1);
    EXPECT_EQ(app.Prefs().value(accepted, 0), 1);
    // The value is the number of the day of use, 2, not a clock time.
    EXPECT_EQ(app.Prefs().value("key_comment_last_time", 0), 2);
    // Comparing the whole list also proves that the page was opened just once.
    EXPECT_EQ(OpenedUrls(app), std::vector<std::string>{AppVersion::main().strUrlComment()});
    screen.ShowUserComment();
    EXPECT_FALSE(Prompted(app)) << "never again for this version";
}

TEST(GameScreen, ThePromptOverTheClimbTakesTouchesAndTheBackKeyFirst) {
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width > height ? "landscape" : "portrait");
        ClimbGame game({.width = width, .height = height});
        AppRun& app = game.app;
        app.run().prefs().SetInt("app_check_finished", 1);
        app.run().time.calendarStart += std::chrono::hours(24);
        AppCommon::USER_COMMENT_DAY_STEP() = 1;
        GameViewController::main().ShowUserComment();
        ASSERT_TRUE(Prompted(app));
        // Click throws when something else lies over its target, so the exception itself shows
        // that the prompt takes the touch.
        EXPECT_THROW(app.Click("UIFunctions.TapStart"), std::runtime_error) << "the start overlay is under the prompt";
        app.Key("space");
        app.Wait(0.3);
        ASSERT_NE(GameManager2::main(), nullptr);
        EXPECT_FALSE(GameManager2::main()->started) << "the keys are not the climb's while the prompt is over it";
        // The same key leaves the climb when nothing is over it, so the prompt has to use it up
        // first.
        app.Key("escape");
        app.Wait(0.6);
        EXPECT_FALSE(Prompted(app)) << "the back key closed the prompt";
        EXPECT_NE(GameManager2::main(), nullptr) << "and left the climb open";
        // No exception this time: with the prompt closed, the start overlay can be reached again.
        app.Click("UIFunctions.TapStart");
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

TEST(GameScreen, AYesToTheRatePromptOpensNoBlankOrBrokenStorePageAndKeepsAsking) {
    ClimbGame game;
    AppRun& app = game.app;
    app.run().prefs().SetInt("app_check_finished", 1);
    app.run().time.calendarStart += std::chrono::hours(24);
    AppCommon::USER_COMMENT_DAY_STEP() = 1;
    const std::string accepted = "key_comment_" + Common::GetAppVersion();
    // Blank text, a path without a host, a scheme other than a web page's and a scheme with
    // nothing after it must all be turned down.
    for (const char* page : {"", "   ", "/details?id=com.quorvat.ladder", "javascript:alert(1)", "https://"}) {
        SCOPED_TRACE(std::string("store page '") + page + "'");
        ASSERT_NE(AppVersion::main().appVersionBase(), nullptr);
        // Replaces the page on the running app's version object, so each row needs no new game.
        AppVersion::main().appVersionBase()->strUrlComment = page;
        GameViewController::main().ShowUserComment();
        ASSERT_TRUE(Prompted(app));
        app.Calls();
        Answer(app, true);
        app.Wait(0.3);
        EXPECT_TRUE(OpenedUrls(app).empty());
        // The next row depends on this: a stored yes would keep the prompt away and stop the loop
        // at its Prompted check.
        EXPECT_FALSE(app.Prefs().contains(accepted)) << "asked again another time";
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

}  // namespace
}  // namespace ladder::testing
