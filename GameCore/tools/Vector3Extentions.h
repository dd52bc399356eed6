/*
 * Takes the absolute value of x, y and z separately, so (-1, 2, -3) gives (1, 2, 3).
 */
#pragma once

#include "engine/math/Vector3.h"

#include <cmath>

namespace GameCore::Vector3Extentions {

/// The component-wise absolute value.
[[nodiscard]] inline Engine::Vector3 Abs(const Engine::Vector3& vector) {
    return {std::fabs(vector.x), std::fabs(vector.y), std::fabs(vector.z)};
}

} // namespace GameCore::Vector3Extentions
