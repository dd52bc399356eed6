#include "engine/math/Quaternion.h"

#include "engine/text/Format.h"

#include <numbers>

namespace Engine {

namespace {

/// The quaternion of a rotation matrix given by its columns (the images of right, up and forward).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    // Divide by the largest of the four candidate terms, so the square root never sees a tiny number.
    const float trace = m00 + m11 + m22;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        return {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        return {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    return {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
}

/// An angle in radians as degrees in [0, 360), never -0 and never 360 after rounding to float.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * (180.0 / std::numbers::pi), 360.0);
    if (degrees < 0.0) degrees += 360.0;
    const float wrapped = static_cast<float>(degrees);
    return wrapped >= 360.0f || wrapped == 0.0f ? 0.0f : wrapped;
}

/// A 180 degree turn about some axis perpendicular to the unit vector `direction`.
Quaternion HalfTurnPerpendicularTo(Vector3 direction) {
    const Vector3 helper = Mathf::Abs(direction.x) < 0.9f ? Vector3::right() : Vector3::up();
    const Vector3 axis = Vector3::Cross(direction, helper).normalized();
    return {axis.x, axis.y, axis.z, 0.0f};
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float halfX = x * Mathf::Deg2Rad * 0.5f;
    const float halfY = y * Mathf::Deg2Rad * 0.5f;
    const float halfZ = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion aboutX{std::sin(halfX), 0.0f, 0.0f, std::cos(halfX)};
    const Quaternion aboutY{0.0f, std::sin(halfY), 0.0f, std::cos(halfY)};
    const Quaternion aboutZ{0.0f, 0.0f, std::sin(halfZ), std::cos(halfZ)};
    return aboutY * aboutX * aboutZ;
}

Vector3 Quaternion::eulerAngles() const {
    // Work in double on the rotation matrix R = Ry * Rx * Rz, whose entries give the angles directly:
    // m12 = -sin x, (m02, m22) = cos x * (sin y, cos y), (m10, m11) = cos x * (sin z, cos z).
    const double qx = x, qy = y, qz = z, qw = w;
    const double lengthSquared = qx * qx + qy * qy + qz * qz + qw * qw;
    if (!(lengthSquared > 0.0)) return Vector3::zero();
    const double s = 2.0 / lengthSquared;
    const double m00 = 1.0 - s * (qy * qy + qz * qz);
    const double m02 = s * (qx * qz + qw * qy);
    const double m10 = s * (qx * qy + qw * qz);
    const double m11 = 1.0 - s * (qx * qx + qz * qz);
    const double m12 = s * (qy * qz - qw * qx);
    const double m20 = s * (qx * qz - qw * qy);
    const double m22 = 1.0 - s * (qx * qx + qy * qy);
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double angleX = std::atan2(-m12, cosX);
    // Looking straight up or down, y and z turn about the same axis; y takes the whole turn. The threshold
    // balances the float noise of the input against the error of dropping z.
    if (cosX < 1e-4) return {WrapDegrees(angleX), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
    return {WrapDegrees(angleX), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float length = axis.magnitude();
    if (!(length > 1e-12f)) return identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const Vector3 scaled = axis * (std::sin(half) / length);
    return {scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 newForward = forward.normalized();
    if (newForward == Vector3::zero()) return identity();
    const Vector3 newRight = Vector3::Cross(up, newForward).normalized();
    if (newRight == Vector3::zero()) return FromToRotation(Vector3::forward(), newForward);
    const Vector3 newUp = Vector3::Cross(newForward, newRight);
    return Normalize(FromBasis(newRight, newUp, newForward));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float dot = Vector3::Dot(a, b);
    if (dot < -0.999999f) return HalfTurnPerpendicularTo(a);
    // The half-way quaternion: (a x b, 1 + a.b) normalised is the turn by the angle between a and b.
    const Vector3 cross = Vector3::Cross(a, b);
    return Normalize({cross.x, cross.y, cross.z, 1.0f + dot});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float lengthSquared = Dot(q, q);
    if (!(lengthSquared > 0.0f)) return identity();
    return {-q.x / lengthSquared, -q.y / lengthSquared, -q.z / lengthSquared, q.w / lengthSquared};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - 1e-6f) return 0.0f;
    // The turn from a to b is b * a^-1; its half angle is atan2(|vector part|, |w|), which stays accurate for
    // small angles where acos(dot) does not.
    const Quaternion delta = b * Inverse(a);
    const float vectorLength = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    return 2.0f * std::atan2(vectorLength, Mathf::Abs(delta.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // q and -q are the same rotation; blend toward the one on the short arc.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    if (dot > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta = std::acos(Mathf::Min(dot, 1.0f));
    const float sinTheta = std::sin(theta);
    const float weightA = std::sin((1.0f - t) * theta) / sinTheta;
    const float weightB = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                      a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                      a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    if (!(length > 1e-12f)) return identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

std::string Quaternion::ToString() const {
    return Format("({0:F5}, {1:F5}, {2:F5}, {3:F5})", x, y, z, w);
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
    const float x2 = rotation.x * 2.0f, y2 = rotation.y * 2.0f, z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2, yy = rotation.y * y2, zz = rotation.z * z2;
    const float xy = rotation.x * y2, xz = rotation.x * z2, yz = rotation.y * z2;
    const float wx = rotation.w * x2, wy = rotation.w * y2, wz = rotation.w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

} // namespace Engine
