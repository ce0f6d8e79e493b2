#pragma once
/// The animation module's part in the program's lists: its component classes for templates, and its systems for a
/// run. Not here: the classes themselves (animator.h, tween.h).
///
///     RegisterAnimation(registry);   // with the other modules' classes
///     AddAnimationSystems(run);      // when the run is made: tweens, then animators

namespace engine {

class Registry;
class Run;

void RegisterAnimation(Registry& registry);
/// Adds the Tweens and Animators systems that the run does not have yet, in that order.
void AddAnimationSystems(Run& run);

}  // namespace engine
