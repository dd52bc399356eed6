/*
 * Holds the parts of the 2D vector that need a square root, an arc tangent or text formatting;
 * comparisons use squared lengths where they can, so a root is taken only when a real length is
 * needed.
 */
#include "engine/math/Vector2.h"

#include "engine/text/Format.h"

namespace Engine {

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

std::string Vector2::ToString() const {
    return Format("({0:F2}, {1:F2})", x, y);
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // A negative step moves away from the target, so its sign is tested before squaring loses it:
    // at distance 3, a step of -5 would otherwise pass as 9 <= 25. The zero test prevents a
    // division by zero below.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    return sqrLength > maxLength * maxLength ? v / std::sqrt(sqrLength) * maxLength : v;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    // atan2 of the cross and dot products stays accurate for nearly parallel vectors, where acos does not.
    const float cross = from.x * to.y - from.y * to.x;
    return std::atan2(Mathf::Abs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // From (1, 0) to (0, 1) the cross product is 1, giving +90; swapping the arguments gives -90.
    const float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Mathf::Sign(cross);
}

} // namespace Engine
