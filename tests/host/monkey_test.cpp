#include "support/monkey.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>

#include <gtest/gtest.h>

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
constexpr const char* kShips = "ships";

/// The game as it ships, then every edition in the editions folder.
std::vector<std::string> Editions() {
    std::vector<std::string> editions{kShips};
    for (const auto& entry : std::filesystem::directory_iterator(LADDER_SOURCE_DIR "/editions")) {
        if (entry.is_directory()) editions.push_back(entry.path().filename().string());
    }
    std::sort(editions.begin() + 1, editions.end());
    return editions;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class MonkeyPlays : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyPlays, NoCrashNoCaughtErrorAndAlwaysAWayHome) {
    std::string edition = GetParam() == kShips ? "" : GetParam();
    uint64_t first = Setting("LADDER_MONKEY_SEED", 1), runs = Setting("LADDER_MONKEY_RUNS", 1);
    int actions = static_cast<int>(Setting("LADDER_MONKEY_ACTIONS", kShortRunActions));
    for (uint64_t seed = first; seed < first + runs; ++seed) {
        // Printed before the run, so that a crash names what to replay.
        std::cout << "monkey: edition " << GetParam() << " seed " << seed << " actions " << actions << std::endl;
        Monkey monkey(
            {.edition = edition, .seed = seed, .actions = actions, .trace = Setting("LADDER_MONKEY_TRACE", 0) != 0});
        std::string fault = monkey.Play();
        std::cout << "monkey: edition " << GetParam() << " seed " << seed << ": " << monkey.frames() << " frames"
                  << std::endl;
        EXPECT_EQ(fault, "") << "edition " << GetParam() << " seed " << seed << ", the last actions:\n"
                             << monkey.Tail();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, MonkeyPlays, ::testing::ValuesIn(Editions()), TestName);

/// One way from the home screen into a game, for the trips there and back.
struct Trip {
    const char* name;
    const char* edition;
    std::function<void(AppRun&)> into;
};

constexpr int kTrips = 200;
constexpr double kPlaySeconds = 0.5;

void ClickAndPlay(AppRun& app, const char* binding) {
    app.Click(binding);
    app.Wait(kPlaySeconds);
}

TEST(MonkeyTrips, TwoHundredTripsIntoEachGameLeaveAsManyObjectsTweensAndWaitsAsTheFirst) {
    const Trip trips[] = {
        {"climb", "", [](AppRun& app) { ClickAndPlay(app, "UIHomeCenterBar.OnClickBtnPlay"); }},
        {"tap-ladder", "tap-ladder",
         [](AppRun& app) {
             ClickAndPlay(app, "UIHomeCenterBar.OnClickBtnPlay");
             app.Key("space");
         }},
        {"learn", "huawei", [](AppRun& app) { ClickAndPlay(app, "UIHomeCenterBar.OnClickBtnLearn"); }},
        {"places and levels", "default-home",
         [](AppRun& app) {
             ClickAndPlay(app, "UIHomeDefault.OnClickBtnPlay");
             ClickAndPlay(app, "UICellItemBase.OnItemClick");
         }},
    };
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.name);
        Monkey player({.edition = trip.edition, .actions = 0});
        ASSERT_EQ(player.ReturnHome(), "") << "the privacy notice is accepted on the way";
        auto counts = [&] {
            nlohmann::json stats = player.app().Stats();
            return nlohmann::json{
                {"objects", stats["objects"]}, {"tweens", stats["tweens"]}, {"waits", stats["waits"]}};
        };
        nlohmann::json first;
        for (int round = 1; round <= kTrips; ++round) {
            trip.into(player.app());
            ASSERT_FALSE(player.AtHome()) << "trip " << round << " went nowhere";
            ASSERT_EQ(player.ReturnHome(), "") << "trip " << round;
            if (round == 1) first = counts();
        }
        EXPECT_EQ(counts(), first);
        EXPECT_EQ(player.app().Stats()["errors"], 0);
    }
}

}  // namespace
}  // namespace ladder::testing
