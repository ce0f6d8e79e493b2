// The climb's rules that a player feels: combo and score, the score's count-up, the sky's horizon, the first run's
// control choice, the ladder's growth, the records, and leaving a game in slow motion.

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/storage/preferences.h"
#include "games/climb/climb_fixture.h"
#include "games/climb/skybox_controller.h"
#include "games/frame/game_data.h"

namespace ladder::testing {
namespace {

// Each test starts a whole app through ClimbGame and reads the outcome from live scene objects,
// stored preferences or the recorded platform calls. Where the kind of rung matters, a
// LadderOverlay is built before the game, since its folder goes into the options the app starts
// with. The clock moves only with Wait and Frame, so the waits between key presses are part of
// what is tested. Tests that need no climbing skip Start and call the score, sky, ladder or
// climber objects directly.
TEST(ClimbCombo, QuickCatchesBuildTheComboAndTheScore) {
    LadderOverlay ladder(LadderOverlay::Kind::AllLong);
    ClimbGame game(ClimbGame::On(ladder, 1920, 1080));
    game.Start();
    game.app.Wait(1.5);  // the tutorial's catch has run out
    // Points from before the loop are subtracted below, so each row counts only the catches made
    // here.
    int start = game.climber()->score->score;
    // Each catch adds the combo it reaches: 1, then 1 + 2 = 3, 3 + 3 = 6, 6 + 4 = 10, and after
    // the late one 10 + 1 = 11.
    struct Catch {
        double gap;
        int combo, score;
    };
    // 0.5 s apart: x1, x2, x3, x4 and 1, 3, 6, 10; after 1.2 s the combo starts again.
    for (Catch next : {Catch{0.5, 1, 1}, {0.5, 2, 3}, {0.5, 3, 6}, {0.5, 4, 10}, {1.2, 1, 11}}) {
        // The 0.1 s wait after the previous press comes on top, so presses are 0.6 s apart within
        // the combo and 1.3 s apart at the break.
        game.app.Wait(next.gap);
        game.app.Key("space");
        game.app.Wait(0.1);
        EXPECT_EQ(game.climber()->combo->comboCounter, next.combo);
        EXPECT_EQ(game.climber()->score->score - start, next.score);
    }
    // GameData's score arrives by the count-up, not at the catch, so the two are compared only
    // after it has had time to end.
    game.app.Wait(2);
    EXPECT_EQ(GameData::main().score, game.climber()->score->score) << "the count-up ends on the score";
    // The last catch left the combo at 1, so the stored best has to outlive the broken combo.
    EXPECT_GE(game.Pref("HighCombo"), 4);
}

// The climb is never started, so no catch changes the score while the test sets it by hand and
// steps single frames.
TEST(ClimbScore, CountsUpAtLeastOneAFrameWithTwoDigits) {
    ClimbGame game;
    ScoreSc* score = ScoreSc::main();
    ASSERT_TRUE(score && score->scoreTxt);
    score->score = 3;
    score->UpdateScoreTxt();
    std::vector<std::string> shown;
    // A sixtieth of 3 is less than 1, so the step is raised to 1. The fourth frame shows that the
    // count stops at the score instead of running past it.
    for (int frame = 0; frame < 4; ++frame) {
        game.app.Frame();
        shown.push_back(score->scoreTxt->text);
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("01", "02", "03", "03"));

    // The text stands at 3, so 600 remain and the first frame shows 3 + 10 = 13.
    score->score = 603;
    score->UpdateScoreTxt();
    game.app.Frame();
    EXPECT_EQ(score->scoreTxt->text, "13") << "600 to go over a second at 60 frames: 10 a frame";
    EXPECT_EQ(ScoreSc::Format00(7), "07");
}

TEST(ClimbSky, TheHorizonFollowsTheCombo) {
    ClimbGame game;
    SkyboxController* sky = game.manager()->skybox.Get();
    ASSERT_TRUE(sky);
    EXPECT_FLOAT_EQ(sky->skyboxMain->GetFloat("_height"), 60);
    // From combo 3 on the horizon is 60 - 5 * (combo - 2), never below -5: combo 10 gives 60 - 40
    // = 20, combo 15 gives 60 - 65 = -5, and combo 30 stays there.
    for (auto [combo, horizon] : std::vector<std::pair<int, float>>{
             {1, 60}, {2, 60}, {3, 55}, {4, 50}, {5, 45}, {10, 20}, {15, -5}, {30, -5}}) {
        // SetHeight changes the target, height, at once. The material's _height follows over the
        // coming frames, and none run inside this loop.
        sky->SetHeight(combo);
        EXPECT_FLOAT_EQ(sky->height, horizon) << "combo " << combo;
    }
    // The last row left the target at -5, so 45 can only come from the reset.
    game.climber()->combo->ResetCombo();
    EXPECT_FLOAT_EQ(sky->height, 45) << "a broken combo sends the horizon to 45, not 60";
    game.app.Wait(12);
    EXPECT_NEAR(sky->skyboxMain->GetFloat("_height"), 45, 0.5) << "it glides there";
}

// The control choice is made from the screen's shape by the time the constructor returns, so each
// shape needs its own game and Start is not called.
TEST(ClimbFirstRun, ButtonsAreOnInPortraitOnly) {
    struct Screen {
        int width, height;
        int buttons;
    };
    for (Screen screen : {Screen{1080, 1920, 1}, Screen{1920, 1080, 0}}) {
        ClimbGame game({.width = screen.width, .height = screen.height});
        EXPECT_EQ(game.Pref("FirstTimeDone"), 1);
        EXPECT_EQ(game.Pref("Sound"), 1);
        EXPECT_EQ(game.Pref("Vibrate"), 1);
        // Pref gives 0 for a missing key as well as for a stored 0; buttonsControl below shows
        // what the climb really uses.
        EXPECT_EQ(game.Pref("Buttons"), screen.buttons) << screen.width << "x" << screen.height;
        EXPECT_EQ(game.manager()->buttonsControl, screen.buttons == 1);
    }
}

TEST(ClimbLadder, GrowsEightStepsBelowItsTopAndTheRailsFollow) {
    LadderOverlay ladder(LadderOverlay::Kind::AllLong);
    ClimbGame game(ClimbGame::On(ladder, 1920, 1080));
    LadderGenerator* generator = game.ladder();
    // The template spaces the extensions eight steps apart, so that the newest rungs are always out of sight.
    ASSERT_EQ(generator->stepsBetweenSpawns, 8);
    // Rungs are numbered from 0, so a length of 16 ends at rung 15. The next extension is due at
    // 16 - 8 = 8, and the rails' scale is half of length - 1: 15 / 2 = 7.5.
    EXPECT_EQ(generator->stepsLength, 16);
    EXPECT_EQ(generator->nextStepForReSpawn, 8);
    EXPECT_FLOAT_EQ(generator->sideLedder->localScale().y, 7.5f);
    EXPECT_TRUE(generator->RungAt(15));
    EXPECT_FALSE(generator->RungAt(16));
    game.Start();  // step 3
    struct Growth {
        int step, length, next;
        float rails;
    };
    // The rows stand just before and exactly on each extension: step 7 changes nothing, while step
    // 8 adds 8 to both the length and the next trigger.
    for (Growth growth : {Growth{7, 16, 8, 7.5f}, {8, 24, 16, 11.5f}, {15, 24, 16, 11.5f}, {16, 32, 24, 15.5f}}) {
        // With long rungs only, either hand can catch every rung, so no press costs a heart and
        // the loop reaches its step.
        while (game.climber()->stepPassed < growth.step) {
            game.app.Key("space");
            game.app.Wait(0.12);
        }
        EXPECT_EQ(generator->stepsLength, growth.length) << "at step " << growth.step;
        EXPECT_EQ(generator->nextStepForReSpawn, growth.next);
        EXPECT_FLOAT_EQ(generator->sideLedder->localScale().y, growth.rails);
        EXPECT_TRUE(generator->RungAt(growth.length - 1));
    }
}

// Counts only calls recorded since app.Calls() was last read, and only those whose single argument
// is exactly ms.
int Vibrations(AppRun& app, int ms) {
    int count = 0;
    for (const auto& call : app.Calls()) {
        if (call["class"] == "com.quorvat.common.CommonUtils" && call["method"] == "vibrate" &&
            call["args"] == nlohmann::json::array({ms}))
            ++count;
    }
    return count;
}

TEST(ClimbFeel, ACatchVibratesOnlyWhileVibrationIsOn) {
    for (bool switchedOff : {false, true}) {
        LadderOverlay ladder(LadderOverlay::Kind::AllLong);
        ClimbGame game(ClimbGame::On(ladder, 1920, 1080));
        if (switchedOff) {
            game.app.Click("UIFunctions.VibrationFunc");
            game.app.Wait(0.3);
        }
        EXPECT_EQ(game.Pref("Vibrate"), switchedOff ? 0 : 1);
        game.Start();
        // Reading the calls discards those from the start and the tutorial, so the count below
        // covers one key press.
        game.app.Calls();
        game.app.Key("space");
        game.app.Wait(0.5);
        EXPECT_EQ(Vibrations(game.app, 35), switchedOff ? 0 : 1) << "a short buzz as the hand closes";
    }
}

// The hands take turns, so the hand that took the rung two below takes the next one. With a long
// rung over a right-only one, the right hand comes next and a left-only rung would be a miss.
TEST(ClimbLadder, ARungAlwaysLeavesTheOtherHandAWayOn) {
    using Type = StepSc::StepType;
    ClimbGame game;
    LadderGenerator* generator = game.ladder();
    struct Rule {
        Type prev, prevprev;
        std::set<Type> allowed;
    };
    const std::set<Type> any{Type::Long, Type::Left, Type::Right, Type::LeftOrRight};
    for (const Rule& rule :
         {Rule{Type::Long, Type::Long, any}, Rule{Type::Left, Type::Long, {Type::Long, Type::LeftOrRight, Type::Right}},
          Rule{Type::Right, Type::Right, {Type::Long, Type::LeftOrRight, Type::Left}},
          Rule{Type::Long, Type::Right, {Type::Long, Type::LeftOrRight, Type::Right}},
          Rule{Type::Long, Type::Left, {Type::Long, Type::LeftOrRight, Type::Left}},
          Rule{Type::LeftOrRight, Type::Left, {Type::Long, Type::LeftOrRight}},
          Rule{Type::Long, Type::LeftOrRight, {Type::Long, Type::LeftOrRight}}}) {
        std::set<Type> chosen;
        for (int draw = 0; draw < 300; ++draw) {
            // GetNextStep overwrites both arguments, so they are built anew for each draw;
            // otherwise later draws would start from other rungs than the rule names.
            StepTemplate prev{nullptr, rule.prev}, prevprev{nullptr, rule.prevprev};
            StepTemplate next = generator->GetNextStep(prev, prevprev);
            chosen.insert(next.type);
            EXPECT_EQ(prevprev.type, rule.prev) << "the two below move up";
            EXPECT_EQ(prev.type, next.type);
        }
        // The sets must be equal, so a forbidden kind fails the test and so does an allowed kind
        // that 300 draws never produced.
        EXPECT_EQ(chosen, rule.allowed) << "after " << static_cast<int>(rule.prev) << " over "
                                        << static_cast<int>(rule.prevprev);
    }
}

TEST(ClimbRecords, MostStepsAreKept) {
    ClimbGame game;
    engine::Preferences& prefs = game.run().prefs();
    // The first row beats the stored record and replaces it; the second falls short, and 9 must
    // stay.
    for (auto [stored, steps, expected] : std::vector<std::tuple<int, int, int>>{{5, 7, 7}, {9, 7, 9}}) {
        prefs.SetInt("MaxSteps", stored);
        game.climber()->stepPassed = steps;
        game.climber()->CheckMaxSteps();
        EXPECT_EQ(prefs.GetInt("MaxSteps"), expected);
    }
}

TEST(ClimbLeaving, LeavingInSlowMotionLeavesFullSpeed) {
    LadderOverlay ladder(LadderOverlay::Kind::RightOnly);
    ClimbGame game(ClimbGame::On(ladder, 1920, 1080, 7));
    game.Start();
    // The right hand takes rung 3, then the left misses the right-only rung 4. The 1.2 s wait
    // outlasts the one-second freeze, so the third press counts as a second miss and takes the
    // last heart.
    game.app.Key("space");
    game.app.Wait(0.3);
    game.app.Key("space");
    game.app.Wait(1.2);
    game.app.Key("space");
    game.app.Wait(0.15);
    ASSERT_TRUE(game.climber()->fell);
    // Only 0.15 s after the press, the game is still in the slowest part of the slow motion when
    // it is left.
    game.app.Key("escape");
    game.app.Wait(2);
    // The time scale belongs to the run, not to the climb, so it has to be restored although the
    // climb that slowed it is gone.
    EXPECT_FLOAT_EQ(game.app.Stats()["timeScale"].get<float>(), 1);
    EXPECT_FALSE(GameManager2::main());
}

}  // namespace
}  // namespace ladder::testing
