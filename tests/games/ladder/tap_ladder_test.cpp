// The tap-ladder game played alone in its edition: its scene and ladder, the two misses each hand may make, the
// combo rule, the gestures, the control bar's modes, and the records kept across a restart.

#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/shell/app_scene_base.h"
#include "engine/render/world.h"
#include "games/climb/game_ladder_climb.h"
#include "games/frame/game_data.h"
#include "games/frame/game_manager.h"
#include "games/frame/ui_game_finish_pop.h"
#include "games/frame/ui_game_ladder.h"
#include "games/ladder/tap_ladder_fixture.h"
#include "screens/skin/skin_data.h"

namespace ladder::testing {
namespace {

// Rung i stands at height i, one unit apart, and the first kPlainStartRungs are of the plain kind,
// so both hands start on something they can hold. The right hand starts below the left, which
// makes it the first to climb.
TEST(TapLadder, EditionPlacesTheTapLadderAloneOnANewLadder) {
    TapLadderGame game;
    EXPECT_NE(game.run().scene.FindObjectOfType<GameLadder>(), nullptr);
    EXPECT_EQ(game.run().scene.FindObjectOfType<GameLadderClimb>(), nullptr) << "no climb scene over it";
    UILadder* ladder = game.ladder();
    ASSERT_NE(ladder, nullptr);
    ASSERT_EQ(ladder->stepsLength, UILadder::kStartRungs);
    for (int i = 0; i < UILadder::kStartRungs; ++i) {
        EXPECT_FLOAT_EQ(ladder->listItem[i]->object().position().y, static_cast<float>(i));
        if (i < UILadder::kPlainStartRungs) {
            EXPECT_EQ(ladder->listItem[i]->info.keyPrefab, "UILadderItem");
        }
    }
    // The side's scale is half the number of spaces between rungs, the rule that the next test
    // checks after growth: 11.5 = 0.5 * (24 - 1) for 24 starting rungs.
    EXPECT_FLOAT_EQ(ladder->uiSideLeft->object().localScale().y, 11.5f);
    EXPECT_FLOAT_EQ(game.Height(game.right()), 0);
    EXPECT_FLOAT_EQ(game.Height(game.left()), 1);
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

TEST(TapLadder, NoSingleSideRungStandsAboveOneOfTheSameSide) {
    TapLadderGame game;
    UILadder* ladder = game.ladder();
    // A long run of growth gives the rule many pairs of neighbours to break.
    for (int grow = 0; grow < 200; ++grow) ladder->GenerateLadder();
    for (size_t i = 1; i < ladder->listItem.size(); ++i) {
        LadderInfo::Type below = ladder->listItem[i - 1]->info.type;
        // A rung that holds both hands puts no limit on the one above it. After a left rung, a
        // right one or one for both may follow, but not another left one.
        if (below == LadderInfo::Type::Both) continue;
        EXPECT_NE(ladder->listItem[i]->info.type, below) << "rung " << i;
    }
    // The sides must grow with the rungs: from 24 rungs to 224 the scale goes from 11.5 to 0.5 *
    // 223 = 111.5.
    EXPECT_FLOAT_EQ(ladder->uiSideLeft->object().localScale().y, 0.5f * (UILadder::kStartRungs + 200 - 1));
}

// Tests what can be touched, not what the data claims: it probes a small sphere left and right of
// the centre at each rung's height, over time, and then compares the findings with the rung's
// type.
TEST(TapLadder, EachRungKindHasItsOwnLookAndHoldsTheHandsItsTypeNames) {
    TapLadderGame game;
    UILadder* ladder = game.ladder();
    for (int grow = 0; grow < 80; ++grow) ladder->GenerateLadder();
    struct Held {
        // The first pair starts false and is or-ed, so it tells whether a side was ever held. The
        // second pair starts true and is and-ed, so it tells whether the side was held in every
        // sample. A sliding bar ends with left true and leftAlways false.
        bool left = false, right = false, leftAlways = true, rightAlways = true;
    };
    std::map<size_t, Held> held;
    // The sliding bar rests on each side in turn: a few seconds of samples see it on both.
    for (int sample = 0; sample < 16; ++sample) {
        for (size_t i = UILadder::kPlainStartRungs; i < ladder->listItem.size(); ++i) {
            float y = ladder->listItem[i]->object().position().y;
            bool left = !game.app.Overlap({-0.47f, y, 0}, 0.2f).empty();
            bool right = !game.app.Overlap({0.47f, y, 0}, 0.2f).empty();
            Held& rung = held[i];
            rung.left |= left, rung.right |= right, rung.leftAlways &= left, rung.rightAlways &= right;
        }
        game.app.Wait(0.25);
    }
    std::map<std::string, const engine::Model*> looks;
    for (auto& [i, rung] : held) {
        const LadderInfo& info = ladder->listItem[i]->info;
        SCOPED_TRACE(info.keyPrefab + " at " + std::to_string(i));
        auto* model = ladder->listItem[i]->object().GetComponentInChildren<engine::ModelInstance>();
        ASSERT_TRUE(model && model->model);
        looks[info.keyPrefab] = model->model.get();
        // A type for both sides must be held on each, and a one-sided type only on its own. For a
        // left rung this expects left true and right false.
        EXPECT_EQ(rung.left, info.type != LadderInfo::Type::Right);
        EXPECT_EQ(rung.right, info.type != LadderInfo::Type::Left);
        if (info.keyPrefab != "UILadderItemLorRAnim") {
            // For a rung that does not move, "ever" and "always" must agree: a side is held in all
            // 16 samples or in none.
            EXPECT_EQ(rung.leftAlways, rung.left) << "a rung that stays on its sides holds at every moment";
            EXPECT_EQ(rung.rightAlways, rung.right);
        }
    }
    // Without this, a kind that never came up in the 80 new rungs would go unchecked and the test
    // would still pass.
    ASSERT_EQ(looks.size(), ladder->listLadderInfo.size()) << "every kind came up";
    std::set<const engine::Model*> distinct;
    for (auto& [key, model] : looks) distinct.insert(model);
    EXPECT_EQ(distinct.size(), looks.size()) << "a child tells the kinds apart";
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

// Traces the misses move by move. In these moves a tap sends the lower hand two rungs up, a swipe
// exchanges the hands' heights, and a hand that misses goes back to the rung it left.
TEST(TapLadder, EachHandMissesOnceAndTheSecondMissOfAHandFails) {
    RungOverlay gaps(RungOverlay::Kind::Gaps);
    TapLadderGame game(TapLadderGame::On(gaps));
    game.Tap();  // right 0 -> 2: a full rung
    EXPECT_EQ(GameData::main().stepPassed, 1);
    game.Tap();  // left 1 -> 3: a gap, and it slides back
    EXPECT_EQ(game.left()->errorCount, 1);
    EXPECT_FLOAT_EQ(game.Height(game.left()), 1);
    game.Swipe();  // right 2 -> 1, left 1 -> 2: both hold, two steps
    EXPECT_EQ(GameData::main().stepPassed, 3);
    // Three catches so far, one by the first tap and two by the swipe, so three new rungs. The
    // missed tap added none.
    EXPECT_EQ(game.ladder()->stepsLength, UILadder::kStartRungs + 3) << "a rung on top for every catch";
    game.Tap();  // right 1 -> 3: a gap
    EXPECT_EQ(game.right()->errorCount, 1);
    // Two misses have been made in all, one by each hand, so the limit is counted per hand and not
    // for the game.
    EXPECT_FALSE(GameData::main().isFail) << "one miss of each hand leaves the game running";
    EXPECT_FLOAT_EQ(game.Height(game.right()), 1) << "back where it was before its last tap";
    // Having slid back to rung 1 under the left hand on 2, the right hand is still the lower one,
    // so the next tap moves it again to the same gap.
    game.Tap();  // right again: its second miss
    EXPECT_TRUE(GameData::main().isFail);
    game.app.Wait(1);
    EXPECT_NE(game.run().scene.FindObjectOfType<UIGameFail>(), nullptr);
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

TEST(TapLadder, SlowStepsRaiseTheComboAndQuickOnesResetIt) {
    RungOverlay full(RungOverlay::Kind::AllFull);
    TapLadderGame game(TapLadderGame::On(full));
    // Each hand times its own steps: a catch two or more whole seconds after its last one raises the combo.
    GameData& data = GameData::main();
    int before = data.combo;
    // Two rounds, because the hands take turns: the right hand makes the first slow step and the
    // left hand the second.
    for (int slow = 1; slow <= 2; ++slow) {
        game.app.Wait(3);
        game.Tap();
        EXPECT_EQ(data.combo, before + slow);
    }
    // One quick tap would not do. The first one moves the right hand, whose last catch was about 4
    // s ago, so it still raises the combo. The next moves the left hand only 1 s after its own
    // last catch, and that brings the combo to 1, where the remaining two keep it.
    for (int quick = 0; quick < 4; ++quick) game.Tap();
    EXPECT_EQ(data.combo, 1) << "steps 0.5 s apart bring it back to 1";
    int score = data.score;
    game.Tap();
    EXPECT_EQ(data.score, score + 1) << "the score grows by the combo";
    // Two slow taps, four quick ones and the last one make 7 steps.
    EXPECT_EQ(game.Pref("key_max_step"), 7);
    // Not an exact match, because the first quick tap still counts as slow for its hand and takes
    // the combo past before + 2.
    EXPECT_GE(game.Pref("key_max_combo"), before + 2);
}

TEST(TapLadder, GesturesClimbAndSwitchOnlyAwayFromTheEdges) {
    TapLadderGame game;
    // Sets the mode directly in GameData, as the pop-up that normally changes it is tested
    // elsewhere.
    GameData::main().SetControlMode(GameData::ControlMode::Gesture);
    struct Gesture {
        const char* what;
        float fromX, fromY, toX;
        double hold;
        int steps;
    };
    // On 1080 x 1920 a swipe crosses more than 216 pixels; the edges are 160 pixels deep.
    for (Gesture g : {Gesture{"a quick tap", 540, 600, 540, 0.05, 0},
                      {"a tap held 0.2 s", 540, 600, 540, 0.2, 1},
                      {"near the left edge", 100, 600, 100, 0.2, 0},
                      {"near the bottom", 540, 100, 540, 0.2, 0},
                      {"a swipe ending at the edge", 540, 600, 1000, 0.2, 0}}) {
        // All rows share one game, so the steps are measured as a difference.
        int before = GameData::main().stepPassed;
        game.app.Down(g.fromX, g.fromY);
        game.app.Wait(g.hold);
        game.app.Up(g.toX, g.fromY);
        game.app.Wait(0.5);
        EXPECT_EQ(GameData::main().stepPassed - before, g.steps) << g.what;
    }
    // Which hand goes up depends on which one is lower at this moment, so the heights are read
    // first. After the single tap above, the right hand is on 2 and the left on 1, and the swipe
    // takes them to 1 and 2.
    float right = game.Height(game.right()), left = game.Height(game.left());
    game.app.Down(300, 600);
    game.app.Wait(0.2);
    game.app.Up(600, 600);
    game.app.Wait(0.5);
    EXPECT_FLOAT_EQ(game.Height(game.right()) - right, right < left ? 1 : -1) << "a swipe of 300 pixels switches";
    EXPECT_FLOAT_EQ(game.Height(game.left()) - left, right < left ? -1 : 1);
}

// Makes the same 0.2 s press in mid-screen that climbs one step in gesture control. A fresh
// install starts in button control, so here it must count for nothing.
TEST(TapLadder, ScreenPressesMoveNothingInButtonControl) {
    TapLadderGame game;
    game.app.Down(540, 600);
    game.app.Wait(0.2);
    game.app.Up(540, 600);
    game.app.Wait(0.5);
    EXPECT_EQ(GameData::main().stepPassed, 0);
}

TEST(TapLadder, RecordsOutliveARestart) {
    RungOverlay full(RungOverlay::Kind::AllFull);
    TapLadderGame game(TapLadderGame::On(full));
    game.Tap();
    game.Tap();
    game.app.Restart();
    EXPECT_EQ(game.Pref("key_max_step"), 2);
    // Each step adds the combo to the score, so two steps are worth at least 2, and more if the
    // combo stood higher.
    EXPECT_GE(game.Pref("key_max_score"), 2);
}

TEST(TapLadder, PlayedByButtonsOrByGesturesToAFail) {
    enum class Way { Buttons, Gestures };
    for (Way way : {Way::Buttons, Way::Gestures}) {
        RungOverlay gaps(RungOverlay::Kind::Gaps);
        TapLadderGame game(TapLadderGame::On(gaps));
        if (way == Way::Gestures) {
            // The mode has to be chosen before the first move, because the option button is on the
            // ready panel.
            game.app.Click("UIReady.OnClickBtnOption");
            game.app.Wait(0.5);
            game.app.Click("UIPopMenuGameOption.OnClickBtnGesture");
            game.app.Wait(0.5);
        }
        // The right hand holds the full rung 2; the left hand misses rung 3 twice.
        for (int move = 0; move < 3; ++move) {
            if (way == Way::Buttons) {
                game.app.Click("UIGameLadder.OnClickBtnTap");
            } else {
                // Held for 0.2 s far from every edge, so that the press counts as a tap and not as
                // a touch to be ignored.
                game.app.Down(540, 900);
                game.app.Wait(0.2);
                game.app.Up(540, 900);
            }
            game.app.Wait(0.6);
        }
        const char* how = way == Way::Buttons ? "by buttons" : "by gestures";
        EXPECT_TRUE(GameData::main().isFail) << how;
        // Only the right hand's catch counts; the two misses add no step. Both ways of playing
        // must end with the same count.
        EXPECT_EQ(GameData::main().stepPassed, 1) << how;
        EXPECT_NE(game.run().scene.FindObjectOfType<UIGameFail>(), nullptr) << how;
        EXPECT_EQ(game.app.Stats()["errors"], 0) << how;
    }
}

TEST(TapLadder, TheControlBarShowsInButtonModeAlsoAfterGesturesWereTakenBack) {
    TapLadderGame game;
    // Fetches the view on every call, so the answer after GotoPlayAgain comes from whatever view
    // is current then.
    auto barShown = [&] { return UIGameLadder::main()->objControlBar->activeInHierarchy(); };
    EXPECT_TRUE(barShown()) << "a fresh install plays by buttons";
    for (const char* mode : {"UIPopMenuGameOption.OnClickBtnGesture", "UIPopMenuGameOption.OnClickBtnButton"}) {
        game.app.Click("UIReady.OnClickBtnOption");
        game.app.Wait(0.5);
        game.app.Click(mode);
        game.app.Wait(0.5);
        // The std::string makes this compare the text; two plain char pointers would be compared
        // by address.
        EXPECT_EQ(barShown(), mode == std::string("UIPopMenuGameOption.OnClickBtnButton")) << mode;
    }
    game.app.Click("UIGameLadder.OnClickBtnTap");
    game.app.Wait(0.5);
    EXPECT_EQ(GameData::main().stepPassed, 1);
    GameManager::main().GotoPlayAgain();
    game.app.Wait(0.5);
    EXPECT_TRUE(barShown()) << "and in the next game";
}

TEST(TapLadder, TheHandsWearTheStoredSkinsAlsoAfterARestart) {
    TapLadderGame game;
    // The test uses skins 1 and 2, so the list must reach at least index 2.
    ASSERT_GE(SkinData::main().listItem.size(), 3u);
    auto wears = [&](UIHandItem* hand, int skin) {
        return hand->meshRender() && hand->meshRender()->material == SkinData::main().MaterialAt(skin);
    };
    // Gives each hand a different skin, so that exchanging the two stored values would be noticed.
    UIHand::main()->UpdateSkinLeft(2);
    UIHand::main()->UpdateSkinRight(1);
    EXPECT_TRUE(wears(game.left(), 2));
    EXPECT_TRUE(wears(game.right(), 1));
    game.app.Restart();
    game.app.Wait(1);
    game.app.Click("UIHomeCenterBar.OnClickBtnPlay");
    game.app.Wait(1);
    EXPECT_TRUE(wears(game.left(), 2));
    EXPECT_TRUE(wears(game.right(), 1));
    // The checks above could not tell the hands apart if both indices led to the same material.
    EXPECT_NE(SkinData::main().MaterialAt(1), SkinData::main().MaterialAt(2));
}

TEST(TapLadder, LeavingTheGameGivesTheHomeItsCameraAndLightBack) {
    // Starts the app by hand, because TapLadderGame presses Play in its constructor and the camera
    // has to be recorded before that.
    AppRun app({.editions = {TapLadderGame::kEdition}});
    app.Wait(1);
    app.Click("UIPrivacy.OnClickBtnYes");
    app.Wait(1);
    AppSceneBase* root = AppSceneBase::main();
    glm::vec3 before = root->mainCamera->object().position();
    float fieldOfView = root->mainCamera->fieldOfView;
    app.Click("UIHomeCenterBar.OnClickBtnPlay");
    app.Wait(1);
    EXPECT_NE(root->mainCamera->object().position(), before) << "the game poses the camera";
    EXPECT_FALSE(root->lightMain->object().activeSelf()) << "the scene's own sun lights it";
    app.Key("escape");
    app.Wait(1);
    // Leaving must put back the exact pose and field of view recorded above, and switch on the
    // light that the game had turned off.
    EXPECT_EQ(root->mainCamera->object().position(), before);
    EXPECT_FLOAT_EQ(root->mainCamera->fieldOfView, fieldOfView);
    EXPECT_TRUE(root->lightMain->object().activeSelf());
    EXPECT_THAT(app.Texts(), ::testing::Contains("Play"));
}

}  // namespace
}  // namespace ladder::testing
