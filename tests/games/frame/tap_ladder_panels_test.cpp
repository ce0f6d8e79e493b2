// The tap-ladder game's panels and pop-ups as a player meets them: the best results before the first climb, the
// score while it is played, the control option (the bar always back in button mode), the skins, and the fail
// pop-up's revive by the stand-in video and its restart (by its button or the back key); records and skins kept across
// a restart of the app.

#include <algorithm>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "engine/canvas/text.h"
#include "engine/render/world.h"
#include "engine/storage/preferences.h"
#include "engine/text/text_layout.h"
#include "games/frame/game_data.h"
#include "games/frame/ui_game_finish_pop.h"
#include "games/frame/ui_game_ladder.h"
#include "games/frame/ui_ready.h"
#include "games/ladder/tap_ladder_fixture.h"
#include "screens/level/level_manager.h"
#include "screens/skin/skin_data.h"
#include "ui/widgets/ui_image.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Looks at the first match only, and a class that is not in the scene counts as inactive.
// EXPECT_FALSE(Active(...)) therefore holds both for a hidden panel and for one that is gone, so
// tests that care about the difference also check that Find comes back empty.
bool Active(AppRun& app, const char* className) {
    auto found = app.Find(className);
    return !found.empty() && found[0]["active"].get<bool>();
}

// Asks activeInHierarchy, so the bar also counts as hidden when one of its parents is switched
// off. A missing view or bar gives false instead of a crash.
bool BarShown() {
    UIGameLadder* view = UIGameLadder::main();
    return view && view->objControlBar && view->objControlBar->activeInHierarchy();
}

/// The material that a hand's skin part wears.
const engine::Material* SkinOf(UIHandItem* hand) {
    // A null hand or a hand without a renderer gives null. Callers compare the returned pointer,
    // so two hands match only when they share the very same material object.
    engine::MeshRenderer* skin = hand ? hand->meshRender() : nullptr;
    return skin ? skin->material.get() : nullptr;
}

// The button sits on UIReady, so this works only before the first climb, while that panel is still
// up. The wait lets the pop-up open before the caller presses something on it.
void OpenOption(TapLadderGame& game) {
    game.app.Click("UIReady.OnClickBtnOption");
    game.app.Wait(1);
}

// Needs a ladder built with RungOverlay::Kind::Gaps. Three taps are enough there: the right hand
// goes from rung 0 to the full rung 2, then the left hand goes from 1 to the gap at 3, slides back
// and misses it again. The limit of 8 only keeps a game that never fails from looping for ever.
void PlayToAFail(TapLadderGame& game) {
    // Above the three full rungs at the foot, every rung is a gap: each hand misses twice.
    for (int move = 0; move < 8 && !GameData::main().isFail; ++move) {
        game.app.Click("UIGameLadder.OnClickBtnTap");
        game.app.Wait(0.5);
    }
    // A failed ASSERT returns from this helper alone, and the calling test goes on after the call.
    // The extra second below it gives the fail pop-up time to open, since callers look for
    // UIGameFail at once.
    ASSERT_TRUE(GameData::main().isFail);
    game.app.Wait(1);
}

// The fixture has already pressed Play when the records are written, so the ready panel is on
// screen with the old values. UpdateStatus makes it read the preferences again. The three numbers
// differ so that each text can be traced to its own record.
TEST(TapLadderPanels, TheReadyPanelShowsTheBestAndTheFirstClimbShowsTheScore) {
    TapLadderGame game;
    auto& prefs = game.run().prefs();
    prefs.SetInt("key_max_score", 12);
    prefs.SetInt("key_max_combo", 3);
    prefs.SetInt("key_max_step", 20);
    UIGameLadder::main()->UpdateStatus();
    game.app.Wait(0.2);
    EXPECT_THAT(game.app.Texts(), Contains("12"));
    EXPECT_THAT(game.app.Texts(), Contains("X3"));
    EXPECT_THAT(game.app.Texts(), Contains("20"));
    EXPECT_TRUE(Active(game.app, "UIReady"));
    EXPECT_FALSE(Active(game.app, "UIPlay"));

    game.app.Click("UIGameLadder.OnClickBtnTap");
    game.app.Wait(0.5);
    EXPECT_FALSE(Active(game.app, "UIReady"));
    EXPECT_TRUE(Active(game.app, "UIPlay"));
    // The expected texts are built from the live GameData, so this checks that the panel agrees
    // with the data and does not fix a score here.
    EXPECT_THAT(game.app.Texts(), Contains("Steps " + std::to_string(GameData::main().stepPassed)));
    EXPECT_THAT(game.app.Texts(), Contains(std::to_string(GameData::main().score)));
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

TEST(TapLadderPanels, TheHandsAndControlsLabelsShareOneSizeThoughOneWordIsLonger) {
    for (const char* locale : {"ru_RU", "en_US"}) {
        SCOPED_TRACE(locale);
        // The locale is a start option, so each language needs an app of its own. The narrow 480 x
        // 800 canvas leaves the two labels little room, which is what forces them to shrink.
        TapLadderGame game({.editions = {TapLadderGame::kEdition}, .width = 480, .height = 800, .locale = locale});
        UIReady* ready = game.run().scene.FindObjectOfType<UIReady>();
        ASSERT_TRUE(ready);
        engine::GameObject* hands = ready->object().Find("Buttons/BtnSkin/Title");
        engine::GameObject* controls = ready->object().Find("Buttons/BtnOption/Title");
        ASSERT_TRUE(hands && controls);
        float handsSize = hands->GetComponent<engine::Text>()->Layout().fontSize;
        EXPECT_FLOAT_EQ(handsSize, controls->GetComponent<engine::Text>()->Layout().fontSize);
        EXPECT_GT(handsSize, 24) << "held to the longer word, not to the smallest size";
    }
}

// The swap takes the right hand from rung 0 to 1 and the left from 1 to 0. Both are among the full
// rungs at the foot, so the hands hold and steps are counted without any climb before it.
TEST(TapLadderPanels, TheFirstSwapStartsTheGameAsTheFirstClimbDoes) {
    RungOverlay full(RungOverlay::Kind::AllFull);
    TapLadderGame game(TapLadderGame::On(full));
    ASSERT_TRUE(Active(game.app, "UIReady"));
    game.app.Click("UIGameLadder.OnClickBtnSwitchHand");
    game.app.Wait(0.5);
    ASSERT_GT(GameData::main().stepPassed, 0) << "the swapped hands hold their rungs";
    EXPECT_FALSE(Active(game.app, "UIReady")) << "the best results would cover the ladder";
    EXPECT_TRUE(Active(game.app, "UIPlay"));
    EXPECT_THAT(game.app.Texts(), Contains("Steps " + std::to_string(GameData::main().stepPassed)));
}

TEST(TapLadderPanels, TheControlBarComesBackWhenGesturesAreTakenBack) {
    TapLadderGame game;
    ASSERT_TRUE(BarShown()) << "button control on a fresh install";
    OpenOption(game);
    game.app.Click("UIPopMenuGameOption.OnClickBtnGesture");
    game.app.Wait(1);
    EXPECT_TRUE(game.app.Find("UIPopMenuGameOption").empty());
    EXPECT_EQ(GameData::main().controlMode(), GameData::ControlMode::Gesture);
    EXPECT_FALSE(BarShown());

    // No climb has happened yet, so UIReady is still up and the option can be opened a second
    // time. The tap further down has to come last, because it hides that panel.
    OpenOption(game);
    game.app.Click("UIPopMenuGameOption.OnClickBtnButton");
    game.app.Wait(1);
    EXPECT_EQ(GameData::main().controlMode(), GameData::ControlMode::Button);
    EXPECT_TRUE(BarShown());
    int before = GameData::main().stepPassed;
    game.app.Click("UIGameLadder.OnClickBtnTap");
    game.app.Wait(0.5);
    EXPECT_EQ(GameData::main().stepPassed, before + 1) << "the bar's button climbs";
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

TEST(TapLadderPanels, ADoubleTapOnControlsOpensOneOptionPopUpThatOneBackCloses) {
    TapLadderGame game;
    game.app.Click("UIReady.OnClickBtnOption");
    // There is deliberately no wait between the two clicks. With one, the test would only show
    // that a fully open pop-up covers the button, not that a quick second tap is refused.
    EXPECT_THROW(game.app.Click("UIReady.OnClickBtnOption"), std::runtime_error) << "covered from the first tap";
    game.app.Wait(1);
    EXPECT_EQ(game.app.Find("UIPopMenuGameOption").size(), 1u);
    // One press of back must leave nothing behind. A second pop-up stacked under the first would
    // still be found after it.
    game.app.Key("escape");
    game.app.Wait(1);
    EXPECT_TRUE(game.app.Find("UIPopMenuGameOption").empty());
}

// The guide takes the place of the option pop-up and does not open on top of it, so the first must
// be gone when the second is there.
TEST(TapLadderPanels, TheInfoButtonLeadsToTheGestureGuide) {
    TapLadderGame game;
    OpenOption(game);
    game.app.Click("UIPopMenuGameOption.OnClickBtnGestureInfo");
    game.app.Wait(1);
    EXPECT_TRUE(game.app.Find("UIPopMenuGameOption").empty());
    EXPECT_EQ(game.app.Find("UIGuideGesture").size(), 1u);
}

// One pick in the skin list is written to both hands' preferences and put on both hands in the
// running game. After the restart the hands are dressed from the stored values alone, as nothing
// is picked again.
TEST(TapLadderPanels, APickedSkinDressesBothHandsAndIsKeptAcrossARestart) {
    TapLadderGame game;
    game.app.Click("UIReady.OnClickBtnSkin");
    game.app.Wait(1);
    constexpr int kPicked = 2;
    game.app.Click("UICellItemBase.OnItemClick", kPicked);
    game.app.Wait(1);
    EXPECT_TRUE(game.app.Find("UISkin").empty());
    EXPECT_EQ(game.Pref(SkinData::KEY_SKIN_HAND_LEFT), kPicked);
    EXPECT_EQ(game.Pref(SkinData::KEY_SKIN_HAND_RIGHT), kPicked);
    // This pointer serves the first run only. After Restart the material is asked for again from
    // SkinData, and left() and right() search the new scene on each call.
    const engine::Material* picked = SkinData::main().MaterialAt(kPicked).get();
    EXPECT_EQ(SkinOf(game.left()), picked);
    EXPECT_EQ(SkinOf(game.right()), picked);

    game.app.Restart();
    game.app.Wait(1);
    // The privacy notice was accepted in the first run and is not asked again, so Play can be
    // pressed straight away.
    game.app.Click("UIHomeCenterBar.OnClickBtnPlay");
    game.app.Wait(1);
    EXPECT_EQ(SkinOf(game.left()), SkinData::main().MaterialAt(kPicked).get());
    EXPECT_EQ(SkinOf(game.right()), SkinData::main().MaterialAt(kPicked).get());
}

TEST(TapLadderPanels, AFailIsRevivedByTheVideoAndRestartedAndItsRecordsAreKept) {
    RungOverlay gaps(RungOverlay::Kind::Gaps);
    TapLadderGame game(TapLadderGame::On(gaps));
    // Has to be set before the fail pop-up opens: with 0 stored here the pop-up offers no revive
    // to click.
    game.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, 1);
    PlayToAFail(game);
    ASSERT_EQ(game.app.Find("UIGameFail").size(), 1u);
    EXPECT_TRUE(Active(game.app, "UIGameFail"));
    // Read at the first fail, before the revive, so the last check shows that the record outlives
    // two new games and a restart of the app.
    const int best = game.Pref("key_max_step");
    EXPECT_GT(best, 0);

    game.app.Click("UIGameFail.OnClickBtnRevive");
    game.app.Wait(5);  // the stand-in video runs three seconds
    EXPECT_TRUE(game.app.Find("UIGameFail").empty());
    EXPECT_FALSE(GameData::main().isFail);
    // Reviving does not carry the old climb on: the score is back at 0 and the ready panel
    // returns, as for a new game.
    EXPECT_EQ(GameData::main().score, 0);
    EXPECT_TRUE(Active(game.app, "UIReady")) << "a new game waits for its first climb";

    PlayToAFail(game);
    // Moves the level away from 0 so that the reset can be seen. Without this line the two level
    // checks below could pass although the restart did nothing to them.
    LevelManager::main().SetGameLevel(4);
    game.app.Click("UIGameFinishPop.OnClickBtnRestart");
    game.app.Wait(1);
    EXPECT_TRUE(game.app.Find("UIGameFail").empty());
    EXPECT_EQ(LevelManager::main().gameLevel(), 0);
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), -1);
    EXPECT_FALSE(GameData::main().isFail);

    game.app.Restart();
    game.app.Wait(1);
    game.app.Click("UIHomeCenterBar.OnClickBtnPlay");
    game.app.Wait(1);
    EXPECT_THAT(game.app.Texts(), Contains(std::to_string(best)));
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

TEST(TapLadderPanels, TheBackKeyOnTheFailPlaysAgainSoTheHandsClimbOn) {
    RungOverlay gaps(RungOverlay::Kind::Gaps);
    TapLadderGame game(TapLadderGame::On(gaps));
    PlayToAFail(game);
    ASSERT_EQ(game.app.Find("UIGameFail").size(), 1u);
    // Gives the back key a level to reset, as the restart button has in the test above.
    LevelManager::main().SetGameLevel(4);

    game.app.Key("escape");
    game.app.Wait(1);
    EXPECT_TRUE(game.app.Find("UIGameFail").empty());
    EXPECT_FALSE(GameData::main().isFail);
    EXPECT_EQ(LevelManager::main().gameLevel(), 0);
    EXPECT_TRUE(Active(game.app, "UIReady")) << "a new game waits for its first climb";
    game.app.Click("UIGameLadder.OnClickBtnTap");
    game.app.Wait(0.5);
    // The failed game also ended with one step, so a count that was not cleared would read 2 after
    // this tap.
    EXPECT_EQ(GameData::main().stepPassed, 1) << "the bar's button climbs again";
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

TEST(TapLadderPanels, BeforeTheReviewEndsTheFailHasNoReviveAndCoversMostOfTheCanvas) {
    struct Case {
        int width, height;
        float share;
    };
    // The share applies to both sides of the canvas: upright 0.8 gives 864 x 1536, and lying 0.7
    // gives 1344 x 756. Entries 2 and 3 of the rect are its width and height, checked to within
    // one pixel.
    for (const Case& each : {Case{1080, 1920, 0.8f}, Case{1920, 1080, 0.7f}}) {
        RungOverlay gaps(RungOverlay::Kind::Gaps);
        TapLadderGame game(TapLadderGame::On(gaps, each.width, each.height));
        game.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, 0);
        PlayToAFail(game);
        auto fail = game.app.Find("UIGameFail");
        ASSERT_EQ(fail.size(), 1u);
        EXPECT_NEAR(fail[0]["rect"][2].get<float>(), each.share * static_cast<float>(each.width), 1) << each.width;
        EXPECT_NEAR(fail[0]["rect"][3].get<float>(), each.share * static_cast<float>(each.height), 1) << each.width;
        // Click throws when it finds no button it can press, which is how the missing revive
        // shows.
        EXPECT_THROW(game.app.Click("UIGameFail.OnClickBtnRevive"), std::exception);
    }
}

TEST(TapLadderPanels, EveryPartOfTheFailLiesInsideItsCardOnLongPhonesBothWays) {
    struct Case {
        int width, height;
        const char* locale;
    };
    // Each shape is tried in two languages because the texts differ in length, and a long one may
    // push a part over the edge of the card.
    for (const Case& each :
         {Case{2340, 1080, "zh_CN"}, Case{2340, 1080, "en_US"}, Case{1080, 2340, "zh_CN"}, Case{1080, 2340, "en_US"}}) {
        SCOPED_TRACE(std::to_string(each.width) + "x" + std::to_string(each.height) + " " + each.locale);
        RungOverlay gaps(RungOverlay::Kind::Gaps);
        AppRunOptions options = TapLadderGame::On(gaps, each.width, each.height);
        options.locale = each.locale;
        TapLadderGame game(std::move(options));
        game.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, 1);
        PlayToAFail(game);
        UIGameFail* fail = game.run().scene.FindObjectOfType<UIGameFail>();
        ASSERT_TRUE(fail && fail->imageBg);
        engine::GameObject& card = fail->imageBg->object();
        const engine::Rect box = card.worldRect();
        constexpr float kSlack = 1;
        int checked = 0;
        card.Walk(
            [&](engine::GameObject& part) {
                // The card is left out because it is the measure itself, and parts without a rect
                // have no edges to compare.
                if (&part == &card || !part.isRect()) return;
                const engine::Rect r = part.worldRect();
                ++checked;
                EXPECT_GE(r.x, box.x - kSlack) << part.name;
                EXPECT_GE(r.y, box.y - kSlack) << part.name;
                EXPECT_LE(r.x + r.width, box.x + box.width + kSlack) << part.name;
                EXPECT_LE(r.y + r.height, box.y + box.height + kSlack) << part.name;
            },
            false);
        // Keeps the test from passing on an empty walk, where no edge would have been compared at
        // all.
        EXPECT_GT(checked, 10) << "the title, picture, results and both buttons";
    }
}

TEST(TapLadderPanels, AFailedVideoAsksAgainAndNoLeavesThePopUpOpen) {
    RungOverlay gaps(RungOverlay::Kind::Gaps);
    TapLadderGame game(TapLadderGame::On(gaps));
    game.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, 1);
    PlayToAFail(game);
    UIGameFail* fail = game.run().scene.FindObjectOfType<UIGameFail>();
    ASSERT_TRUE(fail);
    fail->OnAdKitAdVideoFinish(AdKitCommon::AdType::VIDEO, AdKitCommon::AdStatus::FAIL, "");
    game.app.Wait(1);
    EXPECT_THAT(game.app.Texts(), Contains("The video could not be played. Try again?"));
    game.app.Click("UIViewAlert.OnClickBtnNo");
    game.app.Wait(1);
    EXPECT_EQ(game.app.Find("UIGameFail").size(), 1u);
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

}  // namespace
}  // namespace ladder::testing
