#pragma once
/// A player for the climb who reads the ladder and climbs it with the pointer alone, as a careful child would: a tap
/// when the next hand's rung is there, a swipe when the rung above is on the other hand's side only, and a wait while
/// a moving rung is on its way (it taps as soon as the bar has come to rest on the right side).
///
/// It reads what a player sees: the hands' heights, whether they hold on, and which kind of rung stands where (the
/// rungs' `StepSc` fields and the colliders under the grip points). It calls nothing in the game.
///
///     ClimbBot bot(app);
///     ClimbBot::Result result = bot.Climb(300, 600);
///     EXPECT_EQ(result.steps, 300);

#include <functional>
#include <map>
#include <string>

#include "engine/scene/handle.h"
#include "support/app_run.h"

class LadderGenerator;
class PlayerMovement;
class StepSc;

namespace ladder::testing {

class ClimbBot {
public:
    struct Result {
        int steps = 0;
        int hearts = 0;
        int taps = 0, swipes = 0;
        /// Why it stopped before the goal: empty when it got there.
        std::string stopped;
    };

    explicit ClimbBot(AppRun& app) : app_(app) {}
    /// Called after every frame the bot steps, for a test that watches the climb as it goes.
    std::function<void()> onFrame;
    /// Climbs until `steps` are climbed, a heart is lost, or `seconds` of game have passed.
    Result Climb(int steps, double seconds);

private:
    enum class Move { Wait, Tap, Swipe };
    Move Decide();
    /// The rung for one side of the ladder at a height: whether a hand there would hold on, now and for a while.
    bool Holds(bool right, int height);
    bool IsLong(int height);
    StepSc* RungAt(int height);
    void Tap();
    void Swipe();

    AppRun& app_;
    engine::Ref<PlayerMovement> climber_;
    engine::Ref<LadderGenerator> ladder_;
    /// When a moving rung's bar was first seen under each grip point: (height, side) → unscaled seconds.
    std::map<std::pair<int, bool>, double> arrived_;
    Result result_;
};

}  // namespace ladder::testing
