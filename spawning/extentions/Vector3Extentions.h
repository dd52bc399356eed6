#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cmath>
#include <vector>

/// Vector helpers of the spawning package.
namespace Brindle::Extentions::Vector3Extentions {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

/// A copy with one component replaced.
[[nodiscard]] constexpr Vector3 With_x(Vector3 v, float x) {
    return {x, v.y, v.z};
}
[[nodiscard]] constexpr Vector3 With_y(Vector3 v, float y) {
    return {v.x, y, v.z};
}
[[nodiscard]] constexpr Vector3 With_z(Vector3 v, float z) {
    return {v.x, v.y, z};
}
/// A copy with an amount added to one component.
[[nodiscard]] constexpr Vector3 Add_x(Vector3 v, float x) {
    return {v.x + x, v.y, v.z};
}
[[nodiscard]] constexpr Vector3 Add_y(Vector3 v, float y) {
    return {v.x, v.y + y, v.z};
}
[[nodiscard]] constexpr Vector3 Add_z(Vector3 v, float z) {
    return {v.x, v.y, v.z + z};
}
/// (x, y).
[[nodiscard]] constexpr Vector2 To2(Vector3 v) {
    return {v.x, v.y};
}
/// A copy with that component zeroed.
[[nodiscard]] constexpr Vector3 ToPlaneX(Vector3 v) {
    return {0.0f, v.y, v.z};
}
[[nodiscard]] constexpr Vector3 ToPlaneY(Vector3 v) {
    return {v.x, 0.0f, v.z};
}
[[nodiscard]] constexpr Vector3 ToPlaneZ(Vector3 v) {
    return {v.x, v.y, 0.0f};
}
/// Degrees between the two vectors, 0..180.
[[nodiscard]] inline float Angle(Vector3 from, Vector3 to) {
    return Vector3::Angle(from, to);
}
[[nodiscard]] inline float Angle(Vector2 from, Vector2 to) {
    return Vector2::Angle(from, to);
}
[[nodiscard]] constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
    return Vector3::Project(v, onNormal);
}
[[nodiscard]] constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return Vector3::ProjectOnPlane(v, planeNormal);
}
/// Per component.
[[nodiscard]] inline Vector2 Abs(Vector2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}
[[nodiscard]] inline Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
[[nodiscard]] inline Vector4 Abs(Vector4 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z), std::fabs(v.w)};
}
/// The sum of the segment lengths of a path; 0 for fewer than two points.
[[nodiscard]] inline float GetLength(const std::vector<Vector3>& path) {
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i)
        length += Vector3::Distance(path[i - 1], path[i]);
    return length;
}

} // namespace Brindle::Extentions::Vector3Extentions
