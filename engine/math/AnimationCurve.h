#pragma once

#include <vector>

namespace Engine {

/// One key of an AnimationCurve. Tangents are slopes (value units per time unit); an infinite tangent on
/// either end of a segment makes it a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    [[nodiscard]] friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A curve through keys sorted by time, cubic Hermite between neighbours, held flat (clamped) before the
/// first and after the last key. An empty curve evaluates to 0, a single key to its value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time, keys with equal times keeping their order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// An S-curve from (t0, v0) to (t1, v1) with flat ends; a single key when t0 == t1.
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The value v from t0 to t1 (and, clamped, everywhere).
    [[nodiscard]] static AnimationCurve Constant(float t0, float t1, float v);

    /// The curve's value at time t.
    [[nodiscard]] float Evaluate(float t) const;

    /// Inserts the key in time order and returns its index; -1 (and nothing added) when a key already sits
    /// at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Removes the key at index; out-of-range indices are ignored.
    void RemoveKey(int index);

    [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
    /// Replaces every key (sorted as by the constructor).
    void SetKeys(std::vector<Keyframe> keys);
    /// The number of keys.
    [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }

    [[nodiscard]] friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

} // namespace Engine
