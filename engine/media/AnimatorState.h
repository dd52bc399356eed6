#pragma once

#include "engine/media/AnimationEvent.h"
#include "engine/media/AnimatorStateTransition.h"
#include "engine/media/StateMachineBehaviour.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A state: one animation of `length` seconds played at `speed`, once or looping.
struct AnimatorState {
    std::string name;
    float length = 1; // seconds at speed 1; 0 is a state that ends at once
    float speed = 1;
    bool loop = false;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<AnimationEvent> events;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

    static void Describe(TypeBuilder<AnimatorState>& t) {
        ENGINE_FIELD(t, name);
        ENGINE_FIELD(t, length);
        ENGINE_FIELD(t, speed);
        ENGINE_FIELD(t, loop);
        ENGINE_FIELD(t, transitions);
        ENGINE_FIELD(t, events);
        ENGINE_FIELD(t, behaviours);
    }
};

} // namespace Engine
