/*
 * Supplies the 4D vector's operations that need a square root or text formatting, treating w like
 * the other three components throughout.
 */
#include "engine/math/Vector4.h"

#include "engine/text/Format.h"

namespace Engine {

Vector4 Vector4::normalized() const {
    const float length = magnitude();
    // A NaN length fails this comparison too, so the result is then the zero vector.
    return length > 1e-5f ? *this / length : zero();
}

std::string Vector4::ToString() const {
    return Format("({0:F2}, {1:F2}, {2:F2}, {3:F2})", x, y, z, w);
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).magnitude();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

} // namespace Engine
