#pragma once
/// Easing curves: how a tween or an animation curve moves from 0 to 1. Templates and controller files name them
/// ("OutBack"); code uses the enum.
///
///     float eased = EaseValue(Ease::OutQuad, 0.5f);   // 0.75
///
/// Every curve gives exactly 0 at 0 and exactly 1 at 1, so a tween lands on its end value. Back and elastic curves
/// overshoot in between. Not here: tweens themselves (tween.h).

#include <span>

#include "engine/scene/registry.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

std::span<const EnumEntry<Ease>> EnumNames(Ease);

/// The eased value of `t`, which runs from 0 to 1; outside that range it is clamped.
float EaseValue(Ease ease, float t);

}  // namespace engine
