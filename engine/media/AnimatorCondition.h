#pragma once

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Engine {

/// How a condition tests its parameter. If / IfNot read bools and triggers; the others compare a
/// float or int with the threshold.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

/// One test of a transition: its parameter against the threshold, as the mode says.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    static void Describe(TypeBuilder<AnimatorCondition>& t) {
        ENGINE_FIELD(t, parameter);
        ENGINE_FIELD(t, mode);
        ENGINE_FIELD(t, threshold);
    }
};

} // namespace Engine
