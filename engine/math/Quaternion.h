#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace Engine {

/// A rotation as a unit quaternion. Left-handed, y up, z forward; angles in degrees.
/// Euler angles apply z, then x, then y: Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) *
/// AngleAxis(z, forward). A default-constructed quaternion is the identity (no rotation).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    [[nodiscard]] static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// The rotation by the Euler angles in degrees (z, then x, then y).
    [[nodiscard]] static Quaternion Euler(float x, float y, float z);
    [[nodiscard]] static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// Euler angles in degrees, each in [0, 360), that Euler() turns back into this rotation. At the poles
    /// (x = 90 or 270) the z angle is 0 and y carries the whole turn.
    [[nodiscard]] Vector3 eulerAngles() const;
    /// The rotation by angle degrees about axis (normalised here); identity for a zero axis.
    [[nodiscard]] static Quaternion AngleAxis(float angle, Vector3 axis);
    /// The rotation whose forward is `forward` and whose up lies as close to `up` as possible; identity for a
    /// zero forward. When up is parallel to forward, the shortest turn from the world forward is used.
    [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// The shortest rotation that turns the direction `from` into the direction `to`; identity when either
    /// is zero.
    [[nodiscard]] static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// The opposite rotation; identity for the zero quaternion.
    [[nodiscard]] static Quaternion Inverse(Quaternion q);

    [[nodiscard]] static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The angle in degrees, 0..180, of the turn from a to b.
    [[nodiscard]] static float Angle(Quaternion a, Quaternion b);
    /// Spherical blend along the shortest arc, t clamped to [0, 1].
    [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear blend along the shortest arc (cheaper than Slerp, uneven speed), t clamped.
    [[nodiscard]] static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from toward to by at most maxDegreesDelta, landing exactly on to when in reach. A negative
    /// delta turns away.
    [[nodiscard]] static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    /// q scaled to length 1; identity when its length is (nearly) zero.
    [[nodiscard]] static Quaternion Normalize(Quaternion q);
    [[nodiscard]] Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    /// "(x, y, z, w)" with five decimals, invariant culture (the engine's text form, as logs show it).
    [[nodiscard]] std::string ToString() const;
};

/// The rotation `rhs` followed by `lhs`.
[[nodiscard]] constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}
/// The point rotated by the (unit) quaternion.
[[nodiscard]] Vector3 operator*(Quaternion rotation, Vector3 point);
/// The engine's rule: the same rotation when the dot product exceeds 1 - 1e-6 (q and -q compare unequal).
[[nodiscard]] constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}

} // namespace Engine
