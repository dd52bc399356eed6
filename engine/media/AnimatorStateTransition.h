#pragma once

#include "engine/media/AnimatorCondition.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace Engine {

/// A switch to another state, taken on the first frame all its conditions hold (and, with an exit
/// time, once the state's normalised time reached it). Triggers it tests are consumed when it is
/// taken. Switching is instant (no cross-fade). A transition with neither conditions nor an exit time
/// is never taken.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1; // normalised time of the source state

    static void Describe(TypeBuilder<AnimatorStateTransition>& t) {
        ENGINE_FIELD(t, destination);
        ENGINE_FIELD(t, conditions);
        ENGINE_FIELD(t, hasExitTime);
        ENGINE_FIELD(t, exitTime);
    }
};

} // namespace Engine
