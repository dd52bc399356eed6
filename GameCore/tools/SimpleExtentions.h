#pragma once

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

#include <optional>
#include <vector>

/// Small numeric and collection helpers.
namespace GameCore::SimpleExtentions {

/// A uniformly random element (index in [0, count) from the global generator); none for an empty list.
template <class T>
[[nodiscard]] std::optional<T> GetRandom(const std::vector<T>& collection) {
    if (collection.empty()) return std::nullopt;
    return collection[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(collection.size())))];
}

/// True for no list or an empty one.
template <class T>
[[nodiscard]] bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

/// min <= value <= max.
[[nodiscard]] constexpr bool InRange(int value, int min, int max) {
    return min <= value && value <= max;
}
[[nodiscard]] constexpr bool InRange(float value, float min, float max) {
    return min <= value && value <= max;
}

/// The absolute value; INT_MIN, whose negation is no int, saturates to INT_MAX.
[[nodiscard]] constexpr int Abs(int value) {
    return Engine::Mathf::Abs(value);
}
[[nodiscard]] constexpr float Abs(float value) {
    return value < 0 ? -value : value;
}
/// The nearest int, halves to even (2.5 -> 2, 3.5 -> 4); saturated to the int range, NaN gives 0.
[[nodiscard]] inline int RoundToInt(float value) {
    return Engine::Mathf::RoundToInt(value);
}

/// The value clamped to [min, max].
[[nodiscard]] constexpr int GetAsClamped(int value, int min, int max) {
    return Engine::Mathf::Clamp(value, min, max);
}
[[nodiscard]] constexpr float GetAsClamped(float value, float min, float max) {
    return Engine::Mathf::Clamp(value, min, max);
}
[[nodiscard]] constexpr float GetAsClamped01(float value) {
    return Engine::Mathf::Clamp01(value);
}

/// Clamps the variable in place to [min, max].
constexpr void Clamp(int& value, int min, int max) {
    value = Engine::Mathf::Clamp(value, min, max);
}
constexpr void Clamp(float& value, float min, float max) {
    value = Engine::Mathf::Clamp(value, min, max);
}
/// Clamps the variable in place to [0, 1].
constexpr void Clamp01(float& value) {
    value = Engine::Mathf::Clamp01(value);
}

} // namespace GameCore::SimpleExtentions
