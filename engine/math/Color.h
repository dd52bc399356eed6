#pragma once

#include "engine/math/Mathf.h"

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Color32;

/// A linear RGBA colour with float channels, nominally in [0, 1] (values outside are kept, for HDR and
/// arithmetic). Default-constructed it is (0, 0, 0, 0); the three-channel constructor makes it opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    /// Each byte / 255.
    explicit constexpr Color(Color32 c);

    [[nodiscard]] static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// The engine's warm yellow (1, 235/255, 4/255), not pure (1, 1, 0): authored colours assume it.
    [[nodiscard]] static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    [[nodiscard]] static constexpr Color grey() { return gray(); }
    /// Transparent black.
    [[nodiscard]] static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Channel by index, 0 = r .. 3 = a.
    [[nodiscard]] constexpr float& operator[](int i) {
        return assert(i >= 0 && i < 4), i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        return assert(i >= 0 && i < 4), i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }

    /// Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    [[nodiscard]] constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    /// All four channels blended, t clamped to [0, 1].
    [[nodiscard]] static constexpr Color Lerp(Color from, Color to, float t);
    [[nodiscard]] static constexpr Color LerpUnclamped(Color from, Color to, float t);

    /// "RRGGBBAA" in upper-case hex, each channel clamped to [0, 1] and rounded to a byte.
    [[nodiscard]] std::string ToHex() const;
    /// "RGBA(r, g, b, a)" with three decimals, invariant culture (the engine's text form, as logs show it).
    [[nodiscard]] std::string ToString() const;
    /// Parses "#RRGGBB", "#RRGGBBAA", "RRGGBB" or "RRGGBBAA" (hex digits in either case; alpha 1 when
    /// omitted); nothing for any other text.
    [[nodiscard]] static std::optional<Color> FromHex(std::string_view text);
};

/// A colour with byte channels, the form of texture pixels and hex text.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    /// Each channel clamped to [0, 1], times 255, rounded to the nearest byte.
    explicit Color32(Color c);

    [[nodiscard]] friend constexpr bool operator==(Color32, Color32) = default;
};

[[nodiscard]] constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
[[nodiscard]] constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Componentwise product (tinting).
[[nodiscard]] constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
[[nodiscard]] constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
[[nodiscard]] constexpr Color operator*(float s, Color c) {
    return c * s;
}
[[nodiscard]] constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
/// Approximate equality: squared distance of the four channels below 1e-10.
[[nodiscard]] constexpr bool operator==(Color x, Color y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

constexpr Color::Color(Color32 c)
    : r(static_cast<float>(c.r) / 255.0f), g(static_cast<float>(c.g) / 255.0f),
      b(static_cast<float>(c.b) / 255.0f), a(static_cast<float>(c.a) / 255.0f) {}

constexpr Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}
constexpr Color Color::LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace Engine
