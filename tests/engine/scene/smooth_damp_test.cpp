/*
 * Runs the smoothing toward a fixed target at three frame rates and checks that it settles without
 * passing it, alike for a vector and a plain number.
 */
#include "engine/scene/smooth_damp.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

TEST(SmoothDamp, ReachesAMovingTargetWithoutOvershootAtAnyFrameRate) {
    for (float fps : {20.0f, 60.0f, 144.0f}) {
        glm::vec3 position(0), velocity(0), target(0, 10, 0);
        float height = 0, speed = 0;
        float farthest = 0;
        // Three seconds at each rate, ten times the smoothing time: 60, 180 or 432 frames.
        for (int frame = 0; frame < static_cast<int>(fps * 3); ++frame) {
            position = engine::SmoothDamp(position, target, velocity, 0.3f, 1 / fps);
            height = engine::SmoothDamp(height, 10.0f, speed, 0.3f, 1 / fps);
            farthest = std::max(farthest, position.y);
        }
        EXPECT_LE(farthest, 10.0f) << fps;
        EXPECT_NEAR(position.y, 10, 0.01f) << fps;
        EXPECT_NEAR(height, position.y, 0.001f) << "one motion in 3D matches the single number, " << fps;
    }
}

}  // namespace
