// The climb's view: the next rungs are in sight, the ladder's top, where new rungs are added, never is, and a fall
// never shows where old rungs were taken away.

#include <vector>

#include <gtest/gtest.h>

#include "engine/render/world.h"
#include "games/climb/camera_controller.h"
#include "games/climb/climb_fixture.h"
#include "games/climb/skybox_controller.h"
#include "support/climb_bot.h"

namespace ladder::testing {
namespace {

struct ViewCase {
    int width, height;
};

/// The camera glides after the hands; a fraction of a rung behind them counts as there.
constexpr float kCaughtUp = 0.15f;

class ClimbView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ClimbView, FiveRungsAheadAreInSightAndTheTopNeverIs) {
    ClimbGame game({.width = GetParam().width, .height = GetParam().height, .seed = 11});
    if (GetParam().width < GetParam().height) game.ChooseGestures();
    game.Start();
    engine::Camera* camera = game.manager()->skybox->cam.Get();
    ASSERT_TRUE(camera);
    const float screenHeight = static_cast<float>(GetParam().height);
    int seenTop = 0, frames = 0, lowestNextRungs = 1000;
    CameraFollow* follow = game.run().scene.FindObjectOfType<CameraFollow>();
    ASSERT_TRUE(follow);
    ClimbBot bot(game.app);
    bot.onFrame = [&] {
        LadderGenerator* ladder = game.ladder();
        if (!ladder || !game.climber()) return;
        ++frames;
        // The lower edge of the top rung, at both rails: above the screen or behind the camera.
        float top = static_cast<float>(ladder->stepsLength - 1) * ladder->stepDistance - 0.1f;
        for (float x : {-0.7f, 0.7f}) {
            glm::vec3 seen = camera->WorldToScreenPoint({x, top, 0});
            if (seen.z > 0 && seen.y < screenHeight) ++seenTop;
        }
        // How many rungs above the lower hand are on screen, while the hands hold still and the camera has caught up.
        if (!game.right()->check || !game.left()->check) return;
        if (std::abs(follow->object().position().y - follow->Target().y) > kCaughtUp) return;
        float lower = std::min(game.Height(game.right()), game.Height(game.left()));
        int inSight = 0;
        for (int rung = 1; rung <= 8; ++rung) {
            glm::vec3 seen = camera->WorldToScreenPoint({0, lower + static_cast<float>(rung), 0});
            if (seen.z > 0 && seen.y < screenHeight && seen.y > 0) ++inSight;
        }
        lowestNextRungs = std::min(lowestNextRungs, inSight);
    };
    ClimbBot::Result result = bot.Climb(80, 200);
    EXPECT_GE(result.steps, 80) << result.stopped;
    EXPECT_GT(frames, 0);
    EXPECT_EQ(seenTop, 0) << "frames in which the newest rung could be seen arriving";
    EXPECT_GE(lowestNextRungs, 5) << "the rungs ahead can be read at a glance";
}

/// The rung heights whose middle or rail ends are on screen.
std::vector<int> RungsOnScreen(engine::Camera& camera, float screenWidth, float screenHeight, int top) {
    std::vector<int> seen;
    for (int rung = -10; rung <= top + 10; ++rung) {
        for (float x : {-0.7f, 0.0f, 0.7f}) {
            glm::vec3 at = camera.WorldToScreenPoint({x, static_cast<float>(rung), 0});
            if (at.z > 0 && at.x >= 0 && at.x <= screenWidth && at.y >= 0 && at.y <= screenHeight) {
                seen.push_back(rung);
                break;
            }
        }
    }
    return seen;
}

TEST_P(ClimbView, AFallRightAfterTheLadderGrewShowsAWholeLadder) {
    ClimbGame game({.width = GetParam().width, .height = GetParam().height, .seed = 3});
    if (GetParam().width < GetParam().height) game.ChooseGestures();
    game.Start();
    LadderGenerator* ladder = game.ladder();
    ASSERT_TRUE(ladder);
    // Far enough up that rungs below have been retired.
    const int extension = ladder->nextStepForReSpawn + 3 * ladder->stepsBetweenSpawns;
    ClimbBot bot(game.app);
    ClimbBot::Result result = bot.Climb(extension, 200);
    ASSERT_EQ(result.steps, extension) << result.stopped;
    ASSERT_EQ(ladder->nextStepForReSpawn, extension + ladder->stepsBetweenSpawns) << "the ladder has just grown";
    ASSERT_FALSE(ladder->RungAt(0)) << "the lowest rungs are gone";
    game.climber()->Fall();
    engine::Camera* camera = game.manager()->skybox->cam.Get();
    ASSERT_TRUE(camera);
    int missing = 0;
    // The fall, its slow motion and the camera's pull-back, at 60 frames a second.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game.app.Frame();
        for (int rung : RungsOnScreen(*camera, static_cast<float>(GetParam().width),
                                      static_cast<float>(GetParam().height), ladder->stepsLength)) {
            if (rung >= 0 && rung < ladder->stepsLength && !ladder->RungAt(rung)) ++missing;
        }
    }
    EXPECT_EQ(missing, 0) << "rung-frames with bare rails on screen";
}

INSTANTIATE_TEST_SUITE_P(Screens, ClimbView, ::testing::Values(ViewCase{1080, 1920}, ViewCase{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace ladder::testing
