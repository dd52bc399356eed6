#pragma once

#include "engine/core/Asset.h"
#include "engine/media/StateMachineBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <string>
#include <vector>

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

/// How a condition tests its parameter. If / IfNot read bools and triggers; the others compare a
/// float or int with the threshold.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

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

/// The authored state machine of animators (one layer): parameters, states, the default state and
/// transitions from any state. Authored as `X.asset.json` with `"type": "Engine.AnimatorController"`.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState;                                 ///< empty: the first state
    std::vector<AnimatorStateTransition> anyStateTransitions; ///< tried before the current state's own

    /// The state named `name`, or null.
    [[nodiscard]] const AnimatorState* FindState(std::string_view name) const;
    /// Index of the default state, or -1 without states.
    [[nodiscard]] int defaultStateIndex() const;

    static void Describe(TypeBuilder<AnimatorController>& t) {
        t.Base<Asset>();
        ENGINE_FIELD(t, parameters);
        ENGINE_FIELD(t, states);
        ENGINE_FIELD(t, defaultState);
        ENGINE_FIELD(t, anyStateTransitions);
    }

    /// Logs every authoring mistake: duplicate names, unknown destinations, parameters or default
    /// state, a condition mode that does not fit its parameter.
    void OnValidate() override;
};

} // namespace Engine
