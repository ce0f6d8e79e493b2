/*
 * Maps a progress of 0 to 1 onto an eased progress, and lists the names by which eases can be
 * chosen. EaseValue settles the ends itself and passes only values strictly between them to the
 * formulas, which depend on that range. Most Out and InOut shapes are built by mirroring an In
 * shape, so a change to one formula can alter several eases.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back eases overshoot: InBack dips to about -0.1 near t = 0.42, and OutBack
// peaks at about 1.1.
constexpr float kBackOvershoot = 1.70158f;
// Larger because InOut halves its output: the raw curve dips to about -0.2, which leaves about
// -0.1 again.
constexpr float kBackInOut = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;
constexpr float kExpoPower = 10;

float OutBounce(float t) {
    // Four falling arcs of shrinking height.
    constexpr float n = 7.5625f;
    // n is d squared, so the first arc reaches 1 exactly at t = 1 / d. The offsets make the later
    // arcs meet at 1 too: at t = 2 / d the second gives 0.25 + 0.75. Changing one constant alone
    // would make the curve jump.
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t, float period) {
    // A quarter period makes the sine -1 at t = 0, so the result starts at -1 + 1 = 0. At t = 1
    // the swing has shrunk to under 0.001.
    float shift = period / 4;
    return std::pow(2.0f, -kExpoPower * t) * std::sin((t - shift) * (2 * kPi) / period) + 1;
}

float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float Power(float t, int power) {
    float result = 1;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}

// Picks just the exponent for an ease's family; the caller applies the In, Out or InOut shape.
float InPower(Ease ease, float t) {
    switch (ease) {
        case Ease::InQuad:
        case Ease::OutQuad:
        case Ease::InOutQuad:
            return Power(t, 2);
        case Ease::InCubic:
        case Ease::OutCubic:
        case Ease::InOutCubic:
            return Power(t, 3);
        case Ease::InQuart:
        case Ease::OutQuart:
        case Ease::InOutQuart:
            return Power(t, 4);
        // Stands for the Quint eases, but would also take any other ease passed by mistake.
        default:
            return Power(t, 5);
    }
}

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
        case Ease::InCubic:
        case Ease::InQuart:
        case Ease::InQuint:
            return InPower(ease, t);
        case Ease::OutQuad:
        case Ease::OutCubic:
        case Ease::OutQuart:
        case Ease::OutQuint:
            // The In curve turned around: OutQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
            return 1 - InPower(ease, 1 - t);
        case Ease::InOutQuad:
        case Ease::InOutCubic:
        case Ease::InOutQuart:
        case Ease::InOutQuint:
            // Written out instead of calling InOut, because a lambda would have to capture `ease`.
            return t < 0.5f ? InPower(ease, t * 2) / 2 : 1 - InPower(ease, (1 - t) * 2) / 2;
        case Ease::InExpo:
            // Tends to about 0.001 rather than 0 at the start; EaseValue supplies the exact end.
            return std::pow(2.0f, kExpoPower * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -kExpoPower * t);
        case Ease::InOutExpo:
            return InOut(t, [](float x) { return std::pow(2.0f, kExpoPower * (x - 1)); });
        case Ease::InCirc:
            // The root needs t within -1..1, otherwise the result is not a number.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::InBack:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case Ease::InOutBack:
            return InOut(t, [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
        case Ease::InElastic:
            return 1 - OutElastic(1 - t, kElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic:
            return InOut(t, [](float x) { return 1 - OutElastic(1 - x, kElasticInOutPeriod); });
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    return t;
}

}  // namespace

// The unnamed argument only selects this overload by type. An ease left out of the table cannot be
// named in a controller file.
std::span<const EnumEntry<Ease>> EnumNames(Ease) {
    // Static, so the returned span stays valid after the call.
    static constexpr EnumEntry<Ease> names[] = {
        {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    };
    return names;
}

// Progress outside 0..1 is clamped, and a t that is not a number gives 0, because the first test
// is written as a negation. The result itself may leave 0..1 for the Back and Elastic eases.
float EaseValue(Ease ease, float t) {
    // The ends are exact whatever the formula's rounding, so a tween lands on its end value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Evaluate(ease, t);
}

}  // namespace engine
