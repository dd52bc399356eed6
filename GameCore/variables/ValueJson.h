#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <string_view>

namespace GameCore::ValueJson {

// The small JSON objects under which colours, vectors and rotations are stored. Floats are written
// with enough digits to read back unchanged.

/// {"r":..,"g":..,"b":..,"a":..}
[[nodiscard]] std::string FromColor(const Engine::Color& colour);
/// {"x":..,"y":..,"z":..}
[[nodiscard]] std::string FromVector3(const Engine::Vector3& vector);
/// {"x":..,"y":..,"z":..,"w":..}
[[nodiscard]] std::string FromQuaternion(const Engine::Quaternion& rotation);

/// The colour of such a text; empty when it is not a JSON object with the four number members.
[[nodiscard]] std::optional<Engine::Color> ToColor(std::string_view text);
/// The vector of such a text; empty when it is not a JSON object with the three number members.
[[nodiscard]] std::optional<Engine::Vector3> ToVector3(std::string_view text);
/// The rotation of such a text; empty when it is not a JSON object with the four number members.
[[nodiscard]] std::optional<Engine::Quaternion> ToQuaternion(std::string_view text);

} // namespace GameCore::ValueJson
