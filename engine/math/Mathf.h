#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

/// Scalar helpers in 32-bit float, with the rounding and comparison rules the game relies on.
/// Trigonometric functions take and return radians; everything about rotations elsewhere is in degrees.
namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
/// The smallest positive float (a denormal), 1.401298e-45.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

[[nodiscard]] constexpr float Abs(float f) {
    return f < 0.0f ? -f : f;
}
/// The absolute value; INT_MIN, whose negation is no int, saturates to INT_MAX.
[[nodiscard]] constexpr int Abs(int v) {
    if (v == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
    return v < 0 ? -v : v;
}
/// 1 for zero and positive values, -1 for negative ones.
[[nodiscard]] constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}
[[nodiscard]] constexpr int Sign(int v) {
    return v >= 0 ? 1 : -1;
}

[[nodiscard]] constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
[[nodiscard]] constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
[[nodiscard]] constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
[[nodiscard]] constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
/// The smallest of the values; 0 for an empty list.
[[nodiscard]] float Min(std::initializer_list<float> values);
[[nodiscard]] int Min(std::initializer_list<int> values);
/// The largest of the values; 0 for an empty list.
[[nodiscard]] float Max(std::initializer_list<float> values);
[[nodiscard]] int Max(std::initializer_list<int> values);

/// `value` limited to [min, max].
[[nodiscard]] constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
[[nodiscard]] constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
[[nodiscard]] constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// a + (b - a) * t with t clamped to [0, 1].
[[nodiscard]] constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
[[nodiscard]] constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
[[nodiscard]] constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

/// Steps from current toward target by at most maxDelta, landing exactly on target when within reach.
/// A negative maxDelta moves away from target.
[[nodiscard]] constexpr float MoveTowards(float current, float target, float maxDelta) {
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}
/// MoveTowards for angles in degrees, taking the short way round; lands exactly on target.
[[nodiscard]] float MoveTowardsAngle(float current, float target, float maxDelta);
/// Hermite ease between from and to; t clamped to [0, 1].
[[nodiscard]] constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
/// Critically damped spring toward target (smoothTime seconds to roughly reach it, speed limited to
/// maxSpeed units per second). `velocity` is the caller's state between calls. A deltaTime <= 0 (a paused
/// clock) returns current and leaves velocity as it is.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                               float deltaTime);

/// t wrapped into [0, length) (length itself only by rounding of tiny negative t); 0 when length <= 0.
[[nodiscard]] float Repeat(float t, float length);
/// t bouncing between 0 and length; 0 when length <= 0.
[[nodiscard]] float PingPong(float t, float length);
/// The shortest signed difference target - current in degrees, in (-180, 180].
[[nodiscard]] float DeltaAngle(float current, float target);
/// Lerp for angles in degrees, taking the short way round; t clamped to [0, 1].
[[nodiscard]] float LerpAngle(float a, float b, float t);

/// The engine's approximate equality: |b - a| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
[[nodiscard]] constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

/// Toward zero, saturating at the int32 limits; NaN gives 0. Never undefined behaviour.
[[nodiscard]] int TruncateToInt(double value);
[[nodiscard]] int TruncateToInt(float value);
/// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
[[nodiscard]] float Round(float f);
/// Round, then saturated to the int32 range; NaN gives 0.
[[nodiscard]] int RoundToInt(float f);
/// Floor and ceiling as ints, saturated to the int32 range; NaN gives 0.
[[nodiscard]] int FloorToInt(float f);
[[nodiscard]] int CeilToInt(float f);

[[nodiscard]] inline float Floor(float f) {
    return std::floor(f);
}
[[nodiscard]] inline float Ceil(float f) {
    return std::ceil(f);
}
[[nodiscard]] inline float Sqrt(float f) {
    return std::sqrt(f);
}
[[nodiscard]] inline float Pow(float f, float p) {
    return std::pow(f, p);
}
[[nodiscard]] inline float Exp(float power) {
    return std::exp(power);
}
/// Natural logarithm.
[[nodiscard]] inline float Log(float f) {
    return std::log(f);
}
/// Logarithm of f in the given base.
[[nodiscard]] inline float Log(float f, float base) {
    return std::log(f) / std::log(base);
}
[[nodiscard]] inline float Log10(float f) {
    return std::log10(f);
}
/// Radians in, radians out.
[[nodiscard]] inline float Sin(float radians) {
    return std::sin(radians);
}
[[nodiscard]] inline float Cos(float radians) {
    return std::cos(radians);
}
[[nodiscard]] inline float Tan(float radians) {
    return std::tan(radians);
}
[[nodiscard]] inline float Asin(float f) {
    return std::asin(f);
}
[[nodiscard]] inline float Acos(float f) {
    return std::acos(f);
}
[[nodiscard]] inline float Atan(float f) {
    return std::atan(f);
}
[[nodiscard]] inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}

/// True for 1, 2, 4, ...; false for zero and negative values.
[[nodiscard]] constexpr bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}
/// The smallest power of two >= value: 1 for values <= 1, 2^30 (the largest int power) above that.
[[nodiscard]] int NextPowerOfTwo(int value);
/// The power of two nearest to value (the larger one on a tie): 1 for values <= 1, at most 2^30.
[[nodiscard]] int ClosestPowerOfTwo(int value);

} // namespace Engine::Mathf
