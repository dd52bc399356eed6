#pragma once

#include "engine/math/Mathf.h"

#include <cassert>
#include <string>

namespace Engine {

/// A 2D vector or point (UI positions and sizes, texture coordinates). Conversions to and from the 3D
/// and 4D vectors are explicit and live on the larger type: `Vector3(v2)`, `Vector3(v2, z)`, `Vector2(v3)`.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    [[nodiscard]] static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    [[nodiscard]] static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    /// Component by index, 0 = x, 1 = y.
    [[nodiscard]] constexpr float& operator[](int i) { return assert(i >= 0 && i < 2), i == 0 ? x : y; }
    [[nodiscard]] constexpr float operator[](int i) const { return assert(i >= 0 && i < 2), i == 0 ? x : y; }

    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// This vector scaled to length 1; the zero vector when its length is 1e-5 or less.
    [[nodiscard]] Vector2 normalized() const;
    /// Scales this vector to length 1 in place (zero when it is 1e-5 long or less).
    void Normalize() { *this = normalized(); }
    /// "(x, y)" with two decimals, invariant culture (the engine's text form, as logs show it).
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static float Distance(Vector2 a, Vector2 b);
    /// a + (b - a) * t with t clamped to [0, 1].
    [[nodiscard]] static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t);
    [[nodiscard]] static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    /// Steps from current toward target by at most maxDistanceDelta, landing exactly on target in reach.
    [[nodiscard]] static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    /// Componentwise product.
    [[nodiscard]] static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// The vector shortened to maxLength when longer.
    [[nodiscard]] static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    /// The unsigned angle between the two vectors in degrees, 0..180; 0 when either is zero.
    [[nodiscard]] static float Angle(Vector2 from, Vector2 to);
    /// The angle from `from` to `to` in degrees, positive counter-clockwise, -180..180.
    [[nodiscard]] static float SignedAngle(Vector2 from, Vector2 to);
    /// The direction reflected off a line with the given (unit) normal.
    [[nodiscard]] static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal);
    /// The vector turned 90 degrees counter-clockwise.
    [[nodiscard]] static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    [[nodiscard]] static constexpr Vector2 Min(Vector2 a, Vector2 b);
    [[nodiscard]] static constexpr Vector2 Max(Vector2 a, Vector2 b);

    constexpr Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
    constexpr Vector2& operator/=(float s) { return x /= s, y /= s, *this; }
};

[[nodiscard]] constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
[[nodiscard]] constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
[[nodiscard]] constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
[[nodiscard]] constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
[[nodiscard]] constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}
[[nodiscard]] constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}
/// Componentwise product and quotient (the UI scales sizes this way).
[[nodiscard]] constexpr Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
[[nodiscard]] constexpr Vector2 operator/(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
/// Approximate equality, the engine's rule: squared distance below 1e-10.
[[nodiscard]] constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

constexpr Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
constexpr Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
constexpr Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}
constexpr Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
constexpr Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

} // namespace Engine
