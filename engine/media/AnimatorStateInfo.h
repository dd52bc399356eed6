#pragma once

#include "engine/media/NameHash.h"

#include <string_view>

namespace Engine {

/// What an animator layer plays now.
struct AnimatorStateInfo {
    int shortNameHash = 0;    ///< NameHash of the state's name
    float normalizedTime = 0; ///< play position in lengths of the state: 0 start, 1 end, 2.5 mid third loop
    float length = 0;         ///< seconds of one pass at speed 1
    float speed = 1;          ///< the state's speed
    bool loop = false;

    /// Whether the state is called `name`.
    [[nodiscard]] bool IsName(std::string_view name) const { return NameHash(name) == shortNameHash; }
};

} // namespace Engine
