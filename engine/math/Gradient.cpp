#include "engine/math/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

/// The value of sorted keys at time t; `value(key)` reads a key, `blend(a, b, s)` mixes two values.
template <typename Key, typename Value, typename Read, typename Blend>
Value EvaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, Read value, Blend blend) {
    if (!(t > keys.front().time)) return value(keys.front());
    if (t >= keys.back().time) return value(keys.back());
    // The first key at or after t; there is one, and one before it, by the two tests above.
    const auto next = std::lower_bound(keys.begin(), keys.end(), t,
                                       [](const Key& key, float time) { return key.time < time; });
    if (mode == GradientMode::Fixed) return value(*next);
    // previous.time < t <= next->time, so the span is never zero.
    const Key& previous = *(next - 1);
    return blend(value(previous), value(*next), (t - previous.time) / (next->time - previous.time));
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

} // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Color Gradient::Evaluate(float t) const {
    const Color color = EvaluateKeys<GradientColorKey, Color>(
        colorKeys_, t, mode_, [](const GradientColorKey& key) { return key.color; },
        [](Color a, Color b, float s) { return Color::LerpUnclamped(a, b, s); });
    const float alpha = EvaluateKeys<GradientAlphaKey, float>(
        alphaKeys_, t, mode_, [](const GradientAlphaKey& key) { return key.alpha; },
        [](float a, float b, float s) { return Mathf::LerpUnclamped(a, b, s); });
    return {color.r, color.g, color.b, alpha};
}

bool Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    const auto fits = [](size_t count) { return count >= 1 && count <= static_cast<size_t>(MaxKeys); };
    if (!fits(colorKeys.size()) || !fits(alphaKeys.size())) return false;
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    return true;
}

} // namespace Engine
