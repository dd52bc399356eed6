/*
 * Implements the 3D vector operations that need roots or trigonometry, from simple steps to
 * turning and spring smoothing. The turning methods split a vector into direction and length,
 * measure the angle in radians, and build the result from the start direction and a unit
 * perpendicular pointing toward the end. Degrees appear only at the public interface. The methods
 * keep no state of their own; the spring's velocity lives with the caller and must be passed back
 * on the next call.
 */
#include "engine/math/Vector3.h"

#include "engine/text/Format.h"

namespace Engine {

namespace {

/// The unsigned angle between two vectors in radians.
float AngleRadians(Vector3 from, Vector3 to) {
    // atan2 of the cross and dot products stays accurate for nearly parallel vectors, where acos does not.
    return std::atan2(Vector3::Cross(from, to).magnitude(), Vector3::Dot(from, to));
}

/// The unit vector perpendicular to the unit vector `from`, in the plane of `from` and `to`, on the side of
/// `to`; any perpendicular when the two are parallel or opposite, where that plane is not defined.
Vector3 PerpendicularToward(Vector3 from, Vector3 to) {
    // Subtracting the part of `to` along `from` leaves the sideways part, which is correct only
    // because `from` has length 1.
    const Vector3 perpendicular = to - from * Vector3::Dot(from, to);
    const float sqrLength = perpendicular.sqrMagnitude();
    if (sqrLength > 1e-12f) return perpendicular / std::sqrt(sqrLength);
    // The helper axis must not be nearly parallel to `from`, or the cross product would vanish.
    // For from = (1, 0, 0) the helper is up, and the two cross products give (0, 1, 0).
    const Vector3 helper = Mathf::Abs(from.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Cross(Vector3::Cross(from, helper), from).normalized();
}

} // namespace

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

std::string Vector3::ToString() const {
    return Format("({0:F2}, {1:F2}, {2:F2})", x, y, z);
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    // (3, 4, 0) limited to 2.5 compares 25 with 6.25 and becomes (1.5, 2, 0).
    return sqrLength > maxLength * maxLength ? v / std::sqrt(sqrLength) * maxLength : v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return AngleRadians(from, to) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the sign of the dot product is used, so the axis may have any nonzero length.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A vector this short has no usable direction to turn, so the blend falls back to a straight
    // line.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 fromDirection = a / lengthA;
    const Vector3 toDirection = b / lengthB;
    const float turn = AngleRadians(fromDirection, toDirection) * t;
    const Vector3 perpendicular = PerpendicularToward(fromDirection, toDirection);
    const Vector3 direction = fromDirection * std::cos(turn) + perpendicular * std::sin(turn);
    // Direction and length blend separately: lengths 2 and 4 at right angles with t = 0.5 give
    // length 3 at 45 degrees.
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.magnitude();
    const float targetLength = target.magnitude();
    if (currentLength < 1e-6f || targetLength < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 fromDirection = current / currentLength;
    const Vector3 toDirection = target / targetLength;
    const float angle = AngleRadians(fromDirection, toDirection);
    // The upper limit stops the turn on the target and the lower one on its opposite. At an angle
    // of 60 degrees, a request of -200 is cut to -120, which is 180 degrees from the target.
    const float turn = Mathf::Clamp(maxDegreesDelta * Mathf::Deg2Rad, angle - Mathf::PI, angle);
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    // Returning target itself avoids the rounding of dividing by its length and multiplying back.
    if (turn >= angle) return length == targetLength ? target : toDirection * length;
    const Vector3 perpendicular = PerpendicularToward(fromDirection, toDirection);
    return (fromDirection * std::cos(turn) + perpendicular * std::sin(turn)) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Written as a negation so that a NaN deltaTime also returns here.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // A cheap, accurate approximation of exp(-omega * deltaTime).
    const float x = omega * deltaTime;
    // For x = 1 this gives 1 / 2.715 = 0.3683, against exp(-1) = 0.3679.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const Vector3 change = ClampMagnitude(current - target, maxChange);
    // The spring pulls toward a point no farther than maxChange away, which is what limits the
    // speed; the real target is kept aside for the overshoot test.
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot: a spring that would pass the target stops on it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

} // namespace Engine
