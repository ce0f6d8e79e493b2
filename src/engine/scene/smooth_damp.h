#pragma once
/// Critically damped following: a value that glides towards a moving target without overshooting it, as a camera
/// follows the hands or a scroll view settles. The caller keeps the velocity between frames.
///
///     position = engine::SmoothDamp(position, target, velocity, 0.3f, run.time.deltaTime);

#include <glm/vec3.hpp>

namespace engine {

/// Moves `current` towards `target`, reaching it in about `smoothTime` seconds; `velocity` is the state it keeps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// The same in three dimensions, as one motion (not three separate ones).
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
