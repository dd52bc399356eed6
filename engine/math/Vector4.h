#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

/// A 4D vector (homogeneous points, shader-style parameters). `Vector4(v3, w)` / `Vector4(v2)` widen,
/// `Vector3(v4)` / `Vector2(v4)` drop the trailing components (all explicit).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    explicit constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    [[nodiscard]] static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// Component by index, 0 = x .. 3 = w.
    [[nodiscard]] constexpr float& operator[](int i) {
        return assert(i >= 0 && i < 4), i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        return assert(i >= 0 && i < 4), i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// This vector scaled to length 1; the zero vector when its length is 1e-5 or less.
    [[nodiscard]] Vector4 normalized() const;
    /// Scales this vector to length 1 in place (zero when it is 1e-5 long or less).
    void Normalize() { *this = normalized(); }
    /// "(x, y, z, w)" with two decimals, invariant culture (the engine's text form, as logs show it).
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    [[nodiscard]] static float Distance(Vector4 a, Vector4 b);
    /// a + (b - a) * t with t clamped to [0, 1].
    [[nodiscard]] static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t);
    [[nodiscard]] static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    /// Steps from current toward target by at most maxDistanceDelta, landing exactly on target in reach.
    [[nodiscard]] static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    /// Componentwise product.
    [[nodiscard]] static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    /// The part of v along onNormal (any length); zero when onNormal is zero.
    [[nodiscard]] static constexpr Vector4 Project(Vector4 v, Vector4 onNormal);
    [[nodiscard]] static constexpr Vector4 Min(Vector4 a, Vector4 b);
    [[nodiscard]] static constexpr Vector4 Max(Vector4 a, Vector4 b);

    constexpr Vector4& operator+=(Vector4 o) { return x += o.x, y += o.y, z += o.z, w += o.w, *this; }
    constexpr Vector4& operator-=(Vector4 o) { return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this; }
    constexpr Vector4& operator*=(float s) { return x *= s, y *= s, z *= s, w *= s, *this; }
    constexpr Vector4& operator/=(float s) { return x /= s, y /= s, z /= s, w /= s, *this; }
};

[[nodiscard]] constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
[[nodiscard]] constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
[[nodiscard]] constexpr Vector4 operator-(Vector4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
[[nodiscard]] constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
[[nodiscard]] constexpr Vector4 operator*(float s, Vector4 v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
[[nodiscard]] constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
/// Approximate equality, the engine's rule: squared distance below 1e-10.
[[nodiscard]] constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

constexpr Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
constexpr Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
constexpr Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    return sqrLength < Mathf::Epsilon ? zero() : onNormal * (Dot(v, onNormal) / sqrLength);
}
constexpr Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}
constexpr Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

} // namespace Engine
