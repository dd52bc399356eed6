/*
 * Maps a linear time fraction to an eased one with pure functions that share no state. Most curves
 * are written once in their accelerating form, and the Out and InOut helpers derive the other two
 * by mirroring it. Bounce starts from its decelerating form instead, and the sine, back and
 * elastic in-out curves have formulas of their own. EvaluateEase picks the curve and does not
 * clamp its input to the unit range.
 */
#include "engine/tween/Ease.h"

#include "engine/reflect/TypeRegistry.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    // Four parabolas of equal steepness meet at height 1. As n is d squared, the first reaches 1
    // at t = 1/d; the second, centred on 1.5/d, dips to 0.75 and is back at 1 at 2/d.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float)) {
    // Each half runs the curve at double speed and half height, the second turned by 180 degrees.
    // With Pow2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
float Pow2(float t) {
    return t * t;
}
float Pow3(float t) {
    return t * t * t;
}
float Pow4(float t) {
    return Pow2(t) * Pow2(t);
}
float Pow5(float t) {
    return Pow4(t) * t;
}
float Expo(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to exactly
    // 0.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float Circ(float t) {
    // The max keeps the square root defined when t lies slightly above 1.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float Back(float t) {
    // Negative while t is below about 0.63, where the two terms cancel; this is the pull back
    // before the move. At 1 it gives exactly 1.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Bounce(float t) {
    return 1 - OutBounce(1 - t);
}
float Elastic(float t) {
    // The formula leaves a tiny remainder at 0, so both ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // Period 0.3 of the unit duration, amplitude 1: the usual Penner constants.
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float Out(float t, float (*in)(float)) {
    // Reverses time and value: with Pow2, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}
float InOutBack(float t) {
    // The larger overshoot is specific to this curve, so InOut over Back would give a different
    // shape. Both halves meet at 0.5 for any s.
    constexpr float s = kBackOvershoot * 1.525f;
    if (t < 0.5f) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
    const float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}
float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    constexpr float c = 2 * kPi / 4.5f;
    // At t = 0.5 the sine's argument is a quarter turn below zero, so this half and the next both
    // give 0.5 and join without a jump.
    if (t < 0.5f) return -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2;
    return std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
}
} // namespace

float EvaluateEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(t, Sine);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
        return Pow2(t);
    case Ease::Unset:
    case Ease::OutQuad:
        return Out(t, Pow2);
    case Ease::InOutQuad:
        return InOut(t, Pow2);
    case Ease::InCubic:
        return Pow3(t);
    case Ease::OutCubic:
        return Out(t, Pow3);
    case Ease::InOutCubic:
        return InOut(t, Pow3);
    case Ease::InQuart:
        return Pow4(t);
    case Ease::OutQuart:
        return Out(t, Pow4);
    case Ease::InOutQuart:
        return InOut(t, Pow4);
    case Ease::InQuint:
        return Pow5(t);
    case Ease::OutQuint:
        return Out(t, Pow5);
    case Ease::InOutQuint:
        return InOut(t, Pow5);
    case Ease::InExpo:
        return t >= 1 ? 1 : Expo(t);
    case Ease::OutExpo:
        return t >= 1 ? 1 : Out(t, Expo);
    case Ease::InOutExpo:
        return t <= 0 ? 0 : t >= 1 ? 1 : InOut(t, Expo);
    case Ease::InCirc:
        return Circ(t);
    case Ease::OutCirc:
        return Out(t, Circ);
    case Ease::InOutCirc:
        return InOut(t, Circ);
    case Ease::InElastic:
        return Elastic(t);
    case Ease::OutElastic:
        return t <= 0 ? 0 : t >= 1 ? 1 : Out(t, Elastic);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(t, Back);
    case Ease::InOutBack:
        return InOutBack(t);
    case Ease::InBounce:
        return Bounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(t, Bounce);
    }
    // Reached only by a value that matches no enumerator, which then runs linearly.
    return t;
}

} // namespace Engine
