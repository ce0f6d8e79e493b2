/*
 * Registers the `Animator` class by name and gives a run its animation systems, looking each up
 * first so that a repeated call adds none.
 */
#include "engine/animation/animation_classes.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

namespace engine {

void RegisterAnimation(Registry& registry) {
    registry.Add<Animator>("Animator");
}

void AddAnimationSystems(Run& run) {
    if (!run.FindSystem<Tweens>()) run.AddSystem<Tweens>();
    if (!run.FindSystem<Animators>()) run.AddSystem<Animators>();
}

}  // namespace engine
