#pragma once

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

#include <cmath>
#include <optional>
#include <vector>

/// Small numeric and collection helpers of the spawning package.
namespace Brindle::Extentions::SimpleExtentions {

/// True for no list or an empty one.
template <class T>
[[nodiscard]] bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

/// A uniformly random element; none for an empty collection.
template <class T>
[[nodiscard]] std::optional<T> GetRandom(const std::vector<T>& collection) {
    if (collection.empty()) return std::nullopt;
    return collection[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(collection.size())))];
}

/// Min <= value <= Max.
[[nodiscard]] constexpr bool InRange(float value, float Min, float Max) {
    return Min <= value && value <= Max;
}
[[nodiscard]] constexpr bool InRange(int value, int Min, int Max) {
    return Min <= value && value <= Max;
}
/// 0 <= index <= count - 1.
template <class T>
[[nodiscard]] bool InRangeIndex(const std::vector<T>& collection, int index) {
    return index >= 0 && static_cast<size_t>(index) < collection.size();
}

[[nodiscard]] constexpr float ToRad(float degrees) {
    return degrees * Engine::Mathf::PI / 180.0f;
}
[[nodiscard]] constexpr float ToDeg(float radians) {
    return radians * 180.0f / Engine::Mathf::PI;
}
[[nodiscard]] constexpr float Sqr(float value) {
    return value * value;
}
[[nodiscard]] inline float Sqrt(float value) {
    return std::sqrt(value);
}
[[nodiscard]] constexpr float Abs(float value) {
    return Engine::Mathf::Abs(value);
}
/// The absolute value; INT_MIN saturates to INT_MAX.
[[nodiscard]] constexpr int Abs(int value) {
    return Engine::Mathf::Abs(value);
}
/// The smallest int not below the value, saturated to the int range.
[[nodiscard]] inline int CeilToInt(float value) {
    return Engine::Mathf::CeilToInt(value);
}
/// To the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
[[nodiscard]] inline float Round(float value) {
    return Engine::Mathf::Round(value);
}
/// Round, saturated to the int range; NaN gives 0.
[[nodiscard]] inline int RoundToInt(float value) {
    return Engine::Mathf::RoundToInt(value);
}
/// 1 for zero and above, -1 below.
[[nodiscard]] constexpr float Sign(float value) {
    return Engine::Mathf::Sign(value);
}
[[nodiscard]] constexpr int Sign(int value) {
    return Engine::Mathf::Sign(value);
}
[[nodiscard]] inline float Pow(float value, float power) {
    return std::pow(value, power);
}
[[nodiscard]] constexpr bool Approximately(float a, float b) {
    return Engine::Mathf::Approximately(a, b);
}
[[nodiscard]] constexpr float Clamp(float value, float min, float max) {
    return Engine::Mathf::Clamp(value, min, max);
}
[[nodiscard]] constexpr int Clamp(int value, int min, int max) {
    return Engine::Mathf::Clamp(value, min, max);
}
[[nodiscard]] constexpr float Clamp01(float value) {
    return Engine::Mathf::Clamp01(value);
}
/// From `value` toward `to` by `t` (clamped to [0, 1]).
[[nodiscard]] constexpr float LerpTo(float value, float to, float t) {
    return Engine::Mathf::Lerp(value, to, t);
}
/// `t` (clamped to [0, 1]) as a point between `from` and `to`.
[[nodiscard]] constexpr float LerpAsTime(float t, float from, float to) {
    return Engine::Mathf::Lerp(from, to, t);
}

} // namespace Brindle::Extentions::SimpleExtentions
