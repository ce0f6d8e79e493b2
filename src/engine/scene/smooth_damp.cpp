#include "engine/scene/smooth_damp.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kShortestSmoothTime = 0.0001f;

// The decay over one step of a critically damped spring, by a cubic that is exact enough for any frame length.
float Decay(float omega, float deltaTime) {
    float x = omega * deltaTime;
    return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    float omega = 2 / std::max(kShortestSmoothTime, smoothTime);
    float decay = Decay(omega, deltaTime);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime) {
    float omega = 2 / std::max(kShortestSmoothTime, smoothTime);
    float decay = Decay(omega, deltaTime);
    glm::vec3 change = current - target;
    glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = target + (change + temp) * decay;
    // Past the target along the way it was approached: stop there.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = glm::vec3(0);
    }
    return result;
}

}  // namespace engine
