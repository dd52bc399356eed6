#pragma once

#include <string_view>

namespace Engine {

/// The id of a name used by animators (parameters, states) and materials (properties): the CRC-32
/// (IEEE 802.3 polynomial, reflected, as in zip files) of the name's bytes, as a signed int. Stable
/// across runs and platforms, so ids may be stored in content.
[[nodiscard]] int NameHash(std::string_view name);

} // namespace Engine
