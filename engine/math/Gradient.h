#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

/// A colour at a time in [0, 1] of a Gradient (its alpha is ignored: alpha has keys of its own).
struct GradientColorKey {
    Color color;
    float time = 0.0f;

    [[nodiscard]] friend constexpr bool operator==(const GradientColorKey&,
                                                   const GradientColorKey&) = default;
};

/// An opacity at a time in [0, 1] of a Gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    [[nodiscard]] friend constexpr bool operator==(const GradientAlphaKey&,
                                                   const GradientAlphaKey&) = default;
};

enum class GradientMode {
    Blend, // linear between neighbouring keys
    Fixed, // each key's value holds from the previous key's time up to and including its own
};

/// A colour ramp over [0, 1] with separate colour and alpha keys (1 to MaxKeys of each). New gradients
/// run from opaque white to opaque white.
class Gradient {
public:
    static constexpr int MaxKeys = 8;

    Gradient();

    /// The colour at time t; before the first key the first key's value, after the last the last key's.
    [[nodiscard]] Color Evaluate(float t) const;

    /// Replaces both key lists (each sorted by time here, equal times keeping their order). Returns false
    /// and changes nothing when a list is empty or holds more than MaxKeys keys.
    bool SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    [[nodiscard]] const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    [[nodiscard]] const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    [[nodiscard]] GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    [[nodiscard]] friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

} // namespace Engine
