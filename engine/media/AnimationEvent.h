#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Engine {

/// A call by operation name at a normalised time of a state, sent to every component of the
/// animator's entity that has an operation `functionName`. An operation without parameters is called
/// as it is; one with an int, float, string or object parameter gets the matching field.
struct AnimationEvent {
    float time = 0; // normalised: 0 start of the state, 1 its end
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;

    static void Describe(TypeBuilder<AnimationEvent>& t) {
        ENGINE_FIELD(t, time);
        ENGINE_FIELD(t, functionName);
        ENGINE_FIELD(t, intParameter);
        ENGINE_FIELD(t, floatParameter);
        ENGINE_FIELD(t, stringParameter);
        ENGINE_FIELD(t, objectReferenceParameter);
    }
};

} // namespace Engine
