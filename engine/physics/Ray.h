#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

/// A half-line: an origin and a unit direction (normalised on construction).
struct Ray {
    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    /// The point `distance` metres along the ray.
    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin = Vector3::zero();
    Vector3 direction = Vector3::forward();
};

} // namespace Engine
