#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

/// A 3D vector or point. Left-handed axes: x right, y up, z forward. Angles are in degrees.
/// `Vector3(v2)` / `Vector3(v2, z)` widen a Vector2; `Vector2(v3)` drops z (both explicit).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    explicit constexpr Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}
    explicit constexpr operator Vector2() const { return {x, y}; }

    [[nodiscard]] static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    /// Component by index, 0 = x, 1 = y, 2 = z.
    [[nodiscard]] constexpr float& operator[](int i) {
        return assert(i >= 0 && i < 3), i == 0 ? x : (i == 1 ? y : z);
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        return assert(i >= 0 && i < 3), i == 0 ? x : (i == 1 ? y : z);
    }

    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// This vector scaled to length 1; the zero vector when its length is 1e-5 or less.
    [[nodiscard]] Vector3 normalized() const;
    /// Scales this vector to length 1 in place (zero when it is 1e-5 long or less).
    void Normalize() { *this = normalized(); }
    /// "(x, y, z)" with two decimals, invariant culture (the engine's text form, as logs show it).
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    /// Cross(right, up) == forward in these left-handed axes.
    [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b);
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b);
    /// a + (b - a) * t with t clamped to [0, 1].
    [[nodiscard]] static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t);
    [[nodiscard]] static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Steps from current toward target by at most maxDistanceDelta, landing exactly on target in reach.
    [[nodiscard]] static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    /// Componentwise product.
    [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    /// The vector shortened to maxLength when longer.
    [[nodiscard]] static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    /// The unsigned angle between the two vectors in degrees, 0..180; 0 when either is zero.
    [[nodiscard]] static float Angle(Vector3 from, Vector3 to);
    /// Angle(from, to) signed by the sense of the turn about `axis`, matching Quaternion::AngleAxis:
    /// SignedAngle(forward, right, up) == 90 and AngleAxis(90, up) * forward == right.
    [[nodiscard]] static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// The part of v along onNormal (any length); zero when onNormal is zero.
    [[nodiscard]] static constexpr Vector3 Project(Vector3 v, Vector3 onNormal);
    /// The part of v in the plane with the given normal.
    [[nodiscard]] static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    /// The direction reflected off a plane with the given (unit) normal.
    [[nodiscard]] static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal);
    [[nodiscard]] static constexpr Vector3 Min(Vector3 a, Vector3 b);
    [[nodiscard]] static constexpr Vector3 Max(Vector3 a, Vector3 b);
    /// Turns a toward b along the great circle while blending the length linearly; t clamped to [0, 1].
    [[nodiscard]] static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    [[nodiscard]] static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Turns current toward target by at most maxDegreesDelta and changes its length by at most
    /// maxMagnitudeDelta, landing exactly on target when both are in reach. A negative maxDegreesDelta turns
    /// away, stopping at the opposite direction.
    [[nodiscard]] static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                                               float maxMagnitudeDelta);
    /// Mathf::SmoothDamp per vector: the change is limited to maxSpeed in length and never overshoots.
    /// A deltaTime <= 0 returns current and leaves velocity as it is.
    [[nodiscard]] static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity,
                                            float smoothTime, float maxSpeed, float deltaTime);

    constexpr Vector3& operator+=(Vector3 o) { return x += o.x, y += o.y, z += o.z, *this; }
    constexpr Vector3& operator-=(Vector3 o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
    constexpr Vector3& operator*=(float s) { return x *= s, y *= s, z *= s, *this; }
    constexpr Vector3& operator/=(float s) { return x /= s, y /= s, z /= s, *this; }
};

[[nodiscard]] constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
[[nodiscard]] constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
[[nodiscard]] constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
[[nodiscard]] constexpr Vector3 operator*(Vector3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
[[nodiscard]] constexpr Vector3 operator*(float s, Vector3 v) {
    return {v.x * s, v.y * s, v.z * s};
}
[[nodiscard]] constexpr Vector3 operator/(Vector3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
/// Approximate equality, the engine's rule: squared distance below 1e-10.
[[nodiscard]] constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

constexpr Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
constexpr Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
constexpr Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    return sqrLength < Mathf::Epsilon ? zero() : onNormal * (Dot(v, onNormal) / sqrLength);
}
constexpr Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}
constexpr Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}
constexpr Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
constexpr Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

} // namespace Engine
