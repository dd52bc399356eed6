#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

#include <cmath>
#include <concepts>
#include <functional>

namespace GameCore {

/// The key order of selector dictionaries: `std::less` where the key has one, exact component order for
/// 2D vectors (keys compare as exact vectors), and object identity for object keys.
template <class K>
struct SelectorKeyLess : std::less<K> {};

template <>
struct SelectorKeyLess<Engine::Vector2> {
    bool operator()(const Engine::Vector2& x, const Engine::Vector2& y) const {
        return x.x < y.x || (x.x == y.x && x.y < y.y);
    }
};

template <class T>
struct SelectorKeyLess<Engine::Ref<T>> {
    bool operator()(const Engine::Ref<T>& x, const Engine::Ref<T>& y) const {
        return x.handleIndex() < y.handleIndex() ||
               (x.handleIndex() == y.handleIndex() && x.handleGeneration() < y.handleGeneration());
    }
};

/// Whether a key can take part in that order. A NaN compares with nothing, so a key holding one would
/// be equivalent to every key; such a key matches no entry and is never stored.
template <class K>
[[nodiscard]] bool SelectorKeyIsOrdered(const K& key) {
    if constexpr (std::floating_point<K>)
        return !std::isnan(key);
    else if constexpr (std::same_as<K, Engine::Vector2>)
        return !std::isnan(key.x) && !std::isnan(key.y);
    else
        return true;
}

} // namespace GameCore
