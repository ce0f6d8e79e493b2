#include "support/monkey.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>

#include <gtest/gtest.h>

#include "games/climb/player_movement.h"
#include "games/frame/game_view_controller.h"
#include "games/learn/game_learn_data.h"
#include "screens/twenty_levels.h"
#include "support/climb_bot.h"
#include "support/editions.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

/// A number from the environment, for the long runs: LADDER_MONKEY_SEED (the first seed), LADDER_MONKEY_RUNS (seeds
/// from it, one after another), LADDER_MONKEY_ACTIONS (a run's length) and LADDER_MONKEY_TRACE=1 (every action
/// printed as it is played, to replay a crash).
uint64_t Setting(const char* name, uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

constexpr uint64_t kShortRunActions = 400;
class MonkeyPlays : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyPlays, NoCrashNoCaughtErrorAndAlwaysAWayHome) {
    const std::string& edition = GetParam();
    const std::string shown = edition.empty() ? "as it ships" : edition;
    uint64_t first = Setting("LADDER_MONKEY_SEED", 1), runs = Setting("LADDER_MONKEY_RUNS", 1);
    int actions = static_cast<int>(Setting("LADDER_MONKEY_ACTIONS", kShortRunActions));
    for (uint64_t seed = first; seed < first + runs; ++seed) {
        // Printed before the run, so that a crash names what to replay.
        std::cout << "monkey: edition " << shown << " seed " << seed << " actions " << actions << std::endl;
        Monkey monkey(
            {.edition = edition, .seed = seed, .actions = actions, .trace = Setting("LADDER_MONKEY_TRACE", 0) != 0});
        std::string fault = monkey.Play();
        std::cout << "monkey: edition " << shown << " seed " << seed << ": " << monkey.frames() << " frames"
                  << std::endl;
        EXPECT_EQ(fault, "") << "edition " << shown << " seed " << seed << ", the last actions:\n" << monkey.Tail();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, MonkeyPlays, ::testing::ValuesIn(Editions()), EditionTestName);

/// One way from the home screen into a game and through some of it, for the trips there and back: what is wrong
/// with the trip, or empty.
struct Trip {
    const char* name;
    const char* edition;
    std::function<std::string(AppRun&, int round)> into;
    /// The run brings a place with levels, which the game's own places do not have yet.
    bool levels = false;
};

constexpr int kTrips = 200;
constexpr double kShown = 0.5;
constexpr double kSettleSeconds = 1;
constexpr double kMoveSeconds = 0.6;
constexpr int kRungs = 3;
constexpr double kClimbSeconds = 20;
constexpr int kTutorialSteps = 2;
constexpr float kTutorialTouch = 0.12f;  // of the screen's height: on the tutorial's veil, clear of its bubbles
/// Every so many trips the climb is played on to its end, the first trip too, so that what a fall makes once and
/// keeps is made before the first count.
constexpr int kFallEvery = 5;
constexpr int kMostBlindTaps = 60;
constexpr double kGameOverSeconds = 3;
constexpr int kLadderMoves = 4;
constexpr int kCardTurns = 2;

void ClickAndWait(AppRun& app, const char* binding) {
    app.Click(binding);
    app.Wait(kShown);
}

/// Taps on without looking at the rungs, as a small child does, until the hearts are gone and the game is over.
std::string FallOff(AppRun& app) {
    for (int tap = 0; tap < kMostBlindTaps; ++tap) {
        auto* climber = app.run().scene.FindObjectOfType<PlayerMovement>();
        if (!climber) return "the climber went before the fall";
        if (climber->fell) {
            app.Wait(kGameOverSeconds);
            return app.run().time.timeScale == 1 ? "" : "the slow motion of the fall did not end";
        }
        app.Key("space");
        app.Wait(kMoveSeconds);
    }
    return "no fall after " + std::to_string(kMostBlindTaps) + " blind taps";
}

/// Gestures chosen, the start tapped and (the first time) the tutorial played, a few rungs climbed; now and
/// then on to game over.
std::string PlayTheClimb(AppRun& app, int round) {
    ClickAndWait(app, "UIFunctions.ControlFunc");
    ClickAndWait(app, "UIFunctions.ControlGestures");
    ClickAndWait(app, "UIFunctions.TapStart");
    engine::Screen& screen = app.run().screen;
    for (int step = 0; step < kTutorialSteps; ++step) {
        auto* climber = app.run().scene.FindObjectOfType<PlayerMovement>();
        if (!climber) return "no climber after the start";
        if (climber->control) break;
        app.Down(screen.width * 0.5f, screen.height * kTutorialTouch);
        app.Up(screen.width * 0.5f, screen.height * kTutorialTouch);
        app.Wait(kMoveSeconds);
    }
    ClimbBot bot(app);
    ClimbBot::Result climbed = bot.Climb(kRungs, kClimbSeconds);
    if (climbed.steps < kRungs) return "climbed " + std::to_string(climbed.steps) + " rungs: " + climbed.stopped;
    return round == 1 || round % kFallEvery == 0 ? FallOff(app) : "";
}

std::string IntoTheClimb(AppRun& app, int round) {
    ClickAndWait(app, "UIHomeCenterBar.OnClickBtnPlay");
    return PlayTheClimb(app, round);
}

/// The highest of the tap ladder's hands.
float TopHand(AppRun& app) {
    float top = std::numeric_limits<float>::lowest();
    for (const auto& hand : app.Find("UIHandItem")) top = std::max(top, hand["position"][1].get<float>());
    return top;
}

std::string IntoTheTapLadder(AppRun& app, int) {
    ClickAndWait(app, "UIHomeCenterBar.OnClickBtnPlay");
    if (app.Find("UIGameLadder").empty()) return "Play did not open the tap ladder";
    float before = TopHand(app);
    for (int move = 0; move < kLadderMoves; ++move) {
        app.Key(move == 1 ? "s" : "space");
        app.Wait(kMoveSeconds);
    }
    return TopHand(app) > before ? "" : "the hands did not climb";
}

std::string IntoTheCards(AppRun& app, int) {
    ClickAndWait(app, "UIHomeCenterBar.OnClickBtnLearn");
    if (app.Find("UIGameLearn").empty()) return "Learn did not open the cards";
    GameLearnData& cards = GameLearnData::main();
    int first = cards.indexItem;
    for (int turn = 0; turn < kCardTurns; ++turn) {
        app.Key("right");
        app.Wait(kShown);
    }
    app.Key("left");
    app.Wait(kShown);
    if (cards.indexItem == first) return "the arrows did not turn the cards";
    app.Key("space");
    app.Wait(kShown);
    return "";
}

/// This edition's places have no levels yet: a place opens its empty level list, which is as far as it goes.
std::string IntoAPlace(AppRun& app, int) {
    ClickAndWait(app, "UIHomeDefault.OnClickBtnPlay");
    if (app.Find("UIPlaceController").empty()) return "Play did not open the places";
    ClickAndWait(app, "UICellItemBase.OnItemClick");
    return app.Find("UIGuankaController").empty() ? "the place did not open its levels" : "";
}

/// With a place that has levels: its first level opens the climb, which is played as from the home screen.
std::string IntoALevel(AppRun& app, int round) {
    ClickAndWait(app, "UIHomeDefault.OnClickBtnPlay");
    if (app.Find("TwentyLevels").empty()) return "Play did not open the place's levels";
    ClickAndWait(app, "UICellItemBase.OnItemClick");
    if (!GameViewController::gameBase() || app.Find("GameLadderClimb").empty()) return "the level opened no climb";
    return PlayTheClimb(app, round);
}

const Trip kTripList[] = {
    {"climb", "", IntoTheClimb},       {"tap_ladder", "tap-ladder", IntoTheTapLadder},
    {"learn", "huawei", IntoTheCards}, {"places", "default-home", IntoAPlace},
    {"levels", "", IntoALevel, true},
};

void PrintTo(const Trip& trip, std::ostream* out) {
    *out << trip.name;
}

class MonkeyTrips : public ::testing::TestWithParam<Trip> {};

TEST_P(MonkeyTrips, TwoHundredTripsLeaveAsManyObjectsTweensAndWaitsAsTheFirst) {
    const Trip& trip = GetParam();
    ScratchFolder overlay;
    AppRunOptions run;
    if (trip.levels) {
        UseOnePlace(overlay, run);
        UseTwentyLevels(overlay, run);
    }
    Monkey player({.edition = trip.edition, .actions = 0, .run = std::move(run)});
    ASSERT_EQ(player.ReturnHome(), "") << "the privacy notice is accepted on the way";
    auto counts = [&] {
        // A screen lays itself out again a few times after it opens; those passes are not what is counted.
        player.app().Wait(kSettleSeconds);
        nlohmann::json stats = player.app().Stats();
        return nlohmann::json{{"objects", stats["objects"]}, {"tweens", stats["tweens"]}, {"waits", stats["waits"]}};
    };
    nlohmann::json first;
    for (int round = 1; round <= kTrips; ++round) {
        ASSERT_EQ(trip.into(player.app(), round), "") << "trip " << round;
        ASSERT_FALSE(player.AtHome()) << "trip " << round << " went nowhere";
        ASSERT_EQ(player.ReturnHome(), "") << "trip " << round;
        if (round == 1) first = counts();
    }
    EXPECT_EQ(counts(), first);
    EXPECT_EQ(player.app().Stats()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Games, MonkeyTrips, ::testing::ValuesIn(kTripList),
                         [](const ::testing::TestParamInfo<Trip>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladder::testing
