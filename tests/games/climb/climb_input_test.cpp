// The climb's input as a player gives it: taps, holds, swipes and the keys, on a ladder of long rungs, after the
// tutorial has left the right hand next on rung 1 and the left hand on rung 2.

#include <gtest/gtest.h>

#include "games/climb/climb_fixture.h"

namespace ladder::testing {
namespace {

enum class Moved { Nothing, Tap, Swipe };

/// A seed whose right-only ladder has a long rung at 3 and a right-only one at 4 (after a right-only rung the
/// ladder always puts a long one).
constexpr uint64_t kRightOnlySeed = 7;

struct PressCase {
    const char* name;
    float downY;      // screen pixels from the bottom, on a 1080 x 1920 screen
    float releaseDx;  // how far to the side it is released
    double holdSeconds;
    bool nudge;  // the pointer moves a pixel at once, so that holding still does not count
    Moved expected;
};

class ClimbInput : public ::testing::TestWithParam<PressCase> {};

TEST_P(ClimbInput, PressesMoveTheHandsAsAPlayerExpects) {
    const PressCase& press = GetParam();
    LadderOverlay ladder(LadderOverlay::Kind::AllLong);
    ClimbGame game(ClimbGame::On(ladder, 1080, 1920));
    game.ChooseGestures();
    game.Start();
    ASSERT_FLOAT_EQ(game.Height(game.right()), 1);
    ASSERT_FLOAT_EQ(game.Height(game.left()), 2);

    const float x = 540;
    game.app.Down(x, press.downY);
    if (press.nudge) game.app.Move(x + 1, press.downY);
    game.app.Wait(press.holdSeconds);
    game.app.Up(x + press.releaseDx, press.downY);
    game.app.Wait(0.6);

    float right = game.Height(game.right()), left = game.Height(game.left());
    switch (press.expected) {
        case Moved::Nothing:
            EXPECT_FLOAT_EQ(right, 1);
            EXPECT_FLOAT_EQ(left, 2);
            break;
        case Moved::Tap:
            EXPECT_FLOAT_EQ(right, 3);
            EXPECT_FLOAT_EQ(left, 2);
            EXPECT_EQ(game.climber()->stepPassed, 4);
            break;
        case Moved::Swipe:
            EXPECT_FLOAT_EQ(right, 2);
            EXPECT_FLOAT_EQ(left, 1);
            EXPECT_EQ(game.climber()->stepPassed, 3) << "a swipe counts no step";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, ClimbInput,
                         ::testing::Values(PressCase{"HeldStillIsOneTap", 400, 0, 0.3, false, Moved::Tap},
                                           PressCase{"QuickPressBesideIsATap", 400, 100, 0.05, true, Moved::Tap},
                                           PressCase{"QuickPressFarAsideIsASwipe", 400, 300, 0.05, true, Moved::Swipe},
                                           PressCase{"LateReleaseIsNothing", 400, 0, 0.6, true, Moved::Nothing},
                                           PressCase{"UpperScreenIsNothing", 1250, 300, 0.05, true, Moved::Nothing}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClimbKeys, AMissFreezesTheHandForTapsButNotForSwaps) {
    LadderOverlay ladder(LadderOverlay::Kind::RightOnly);
    ClimbGame game(ClimbGame::On(ladder, 1920, 1080, kRightOnlySeed));
    game.Start();
    ASSERT_EQ(game.RungType(3), StepSc::StepType::Long);
    ASSERT_EQ(game.RungType(4), StepSc::StepType::Right);
    game.app.Key("space");  // the right hand to rung 3
    game.app.Wait(0.3);
    ASSERT_FLOAT_EQ(game.Height(game.right()), 3);
    game.app.Key("space");  // the left hand to rung 4: right-only, a miss
    game.app.Wait(0.5);
    EXPECT_EQ(game.climber()->hearts, 1);
    EXPECT_FLOAT_EQ(game.Height(game.left()), 2) << "slid back to the rung it held";
    EXPECT_TRUE(game.left()->stopped);

    game.app.Key("space");
    game.app.Wait(0.05);
    EXPECT_FLOAT_EQ(game.Height(game.left()), 2) << "a frozen hand ignores taps";
    game.app.Key("s");
    game.app.Wait(0.45);
    EXPECT_FLOAT_EQ(game.Height(game.left()), 3) << "but a swap moves it: up half a tap";
    EXPECT_FLOAT_EQ(game.Height(game.right()), 2) << "and the other hand down";
    EXPECT_EQ(game.climber()->hearts, 1);
    game.app.Wait(0.6);
    EXPECT_FALSE(game.left()->stopped) << "it thaws after a second";
}

TEST(ClimbKeys, KeysMoveNothingWhilePaused) {
    LadderOverlay ladder(LadderOverlay::Kind::AllLong);
    ClimbGame game(ClimbGame::On(ladder, 1920, 1080));
    game.Start();
    game.app.Click("UIFunctions.PauseFunc");
    game.app.Wait(0.5);
    ASSERT_FLOAT_EQ(game.app.Stats()["timeScale"].get<float>(), 0);
    for (const char* key : {"space", "s"}) {
        game.app.Key(key);
        game.app.Wait(0.3);
    }
    game.app.Click("UIFunctions.PauseFunc", 1);  // the pause card's play button
    game.app.Wait(0.6);
    EXPECT_FLOAT_EQ(game.Height(game.right()), 1) << "nothing waited to finish on resume";
    EXPECT_FLOAT_EQ(game.Height(game.left()), 2);
    EXPECT_EQ(game.climber()->stepPassed, 3);
}

TEST(ClimbFall, TheSecondMissFallsInSlowMotion) {
    LadderOverlay ladder(LadderOverlay::Kind::RightOnly);
    ClimbGame game(ClimbGame::On(ladder, 1920, 1080, kRightOnlySeed));
    game.Start();
    ASSERT_EQ(game.RungType(3), StepSc::StepType::Long);
    ASSERT_EQ(game.RungType(4), StepSc::StepType::Right);
    game.app.Key("space");  // right hand to rung 3
    game.app.Wait(0.3);
    game.app.Key("space");  // left hand to rung 4: the first miss
    game.app.Wait(1.2);
    ASSERT_EQ(game.climber()->hearts, 1);
    game.app.Key("space");  // and again, thawed: the last heart
    game.app.Wait(0.15);
    EXPECT_TRUE(game.climber()->fell);
    EXPECT_FALSE(game.climber()->control);
    EXPECT_EQ(game.climber()->hearts, 0);
    EXPECT_FLOAT_EQ(game.Height(game.left()), 4) << "no slide back after the last heart";

    // Slow motion runs on real time: 1 % speed for half a second, half speed for a second, then full speed.
    game.app.Wait(0.2);
    EXPECT_FLOAT_EQ(game.app.Stats()["timeScale"].get<float>(), 0.01f);
    game.app.Wait(0.4);
    EXPECT_FLOAT_EQ(game.app.Stats()["timeScale"].get<float>(), 0.5f);
    game.app.Wait(1.0);
    EXPECT_FLOAT_EQ(game.app.Stats()["timeScale"].get<float>(), 1.0f);

    game.app.Wait(4);
    EXPECT_FLOAT_EQ(game.climber()->object().position().y, -2.5f) << "from height 0: max(0 - 3.5, -2.5)";
    EXPECT_EQ(game.Pref("MaxSteps"), 4);
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

TEST(ClimbFall, AFailedSwapWithTwoHeartsTakesBothAndFalls) {
    LadderOverlay ladder(LadderOverlay::Kind::RightOnly);
    ClimbGame game(ClimbGame::On(ladder, 1920, 1080, kRightOnlySeed));
    game.Start();
    ASSERT_EQ(game.RungType(4), StepSc::StepType::Right);
    // The right hand to rung 3, a swap (right 2, left 3), the right hand to rung 4: the left hand is next, below it.
    for (const char* key : {"space", "s", "space"}) {
        game.app.Key(key);
        game.app.Wait(0.5);
    }
    ASSERT_FLOAT_EQ(game.Height(game.right()), 4);
    ASSERT_FLOAT_EQ(game.Height(game.left()), 3);
    ASSERT_EQ(game.climber()->hearts, 2);
    game.app.Key("s");  // the left hand up to rung 4, which is the right's alone
    game.app.Wait(0.5);
    EXPECT_EQ(game.climber()->hearts, 0) << "one heart for each hand's check";
    EXPECT_TRUE(game.climber()->fell);
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

}  // namespace
}  // namespace ladder::testing
