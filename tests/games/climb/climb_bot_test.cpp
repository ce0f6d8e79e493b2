// Every generated ladder can be climbed: the bot climbs 300 steps without losing a heart, whatever the seed and the
// frame rate.

#include "support/climb_bot.h"

#include <gtest/gtest.h>

#include "games/climb/climb_fixture.h"

namespace ladder::testing {
namespace {

struct BotCase {
    int fps;
    uint64_t seed;
};

class ClimbBotTest : public ::testing::TestWithParam<BotCase> {};

TEST_P(ClimbBotTest, ClimbsThreeHundredStepsWithoutLosingAHeart) {
    ClimbGame game({.width = 1280, .height = 720, .seed = GetParam().seed, .fps = GetParam().fps});
    game.Start();
    ClimbBot bot(game.app);
    ClimbBot::Result result = bot.Climb(300, 900);
    EXPECT_EQ(result.stopped, "") << "taps " << result.taps << ", swipes " << result.swipes;
    EXPECT_GE(result.steps, 300);
    EXPECT_EQ(result.hearts, 2);
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClimbBotTest,
                         ::testing::Values(BotCase{20, 1}, BotCase{20, 2}, BotCase{60, 3}, BotCase{60, 4},
                                           BotCase{144, 5}, BotCase{144, 6}),
                         [](const auto& info) {
                             return std::to_string(info.param.fps) + "fps_seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace ladder::testing
