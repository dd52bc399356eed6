#pragma once

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Engine {

/// Kinds of animator parameters (the numbers are the authoring tool's).
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// A parameter of a controller, with its value when the animator is bound or rebound.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false; // also the initial state of a trigger

    static void Describe(TypeBuilder<AnimatorControllerParameter>& t) {
        ENGINE_FIELD(t, name);
        ENGINE_FIELD(t, type);
        ENGINE_FIELD(t, defaultFloat);
        ENGINE_FIELD(t, defaultInt);
        ENGINE_FIELD(t, defaultBool);
    }
};

} // namespace Engine
