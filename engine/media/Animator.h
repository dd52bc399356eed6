#pragma once

#include "engine/core/Component.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AnimatorStateInfo.h"
#include "engine/reflect/TypeBuilder.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace Engine {

/// Which clock drives an animator.
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

/// Plays the states of an AnimatorController (one layer) and holds the values of its parameters.
///
/// Parameters and states are found by id: `StringToHash(name)` (see NameHash: CRC-32, stable).
/// Once per frame, after routines (see AnimatorSystem), a live animator advances its state by the
/// frame's time × `speed` × the state's speed; the animation events passed on the way fire (in time
/// order; a looping state fires them on every pass), then the first transition whose conditions
/// hold is taken (any-state transitions first), consuming the triggers it tests. Behaviours of the
/// state left get OnStateExit, then those of the state entered get OnStateEnter.
///
/// On its first enable the animator sits in the default state at time 0; that state's behaviours get
/// OnStateEnter on its first advance. Disabling keeps the state and the parameters.
class Animator : public Component {
public:
    /// Play's default: start the state from 0, or keep its time when it already plays.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    /// The id of a parameter or state name (NameHash).
    [[nodiscard]] static int StringToHash(std::string_view name);

    [[nodiscard]] AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    /// Binds another controller: parameters take its defaults and its default state is current.
    void SetRuntimeAnimatorController(AnimatorController* controller);
    /// Multiplies the play speed of every state (0 holds the animation).
    [[nodiscard]] float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Parameters. An unknown id or a value of the wrong kind logs a warning (once per id) and is
    // ignored; a getter then returns 0 / false.

    void SetFloat(int id, float value);
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    [[nodiscard]] int GetInteger(int id) const;
    [[nodiscard]] int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    [[nodiscard]] bool GetBool(int id) const;
    [[nodiscard]] bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    /// Sets a trigger: it stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(int id);
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    /// Whether the trigger is set now (false for anything that is not a trigger).
    [[nodiscard]] bool IsTriggerSet(int id) const;
    [[nodiscard]] bool HasParameter(int id) const { return FindParameter(id) >= 0; }
    [[nodiscard]] int parameterCount() const { return static_cast<int>(parameters_.size()); }

    // States.

    /// Switches to the state at once (exit and enter behaviours run inside the call), at
    /// `normalizedTime` (kKeepTime: see there). Layer must be 0 or -1 (the only layer). An unknown
    /// state logs a warning and changes nothing.
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    [[nodiscard]] bool HasState(int layer, int stateNameHash) const;
    /// The current state; all zero without a controller or states.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// Back to the controller's start: parameters to their defaults, the default state at time 0 (the
    /// current state's behaviours get OnStateExit, the default's OnStateEnter on the next advance).
    void Rebind();

    /// Advances by `seconds` of its clock (called by the AnimatorSystem; tests may step it directly).
    void Advance(float seconds);

    static void Describe(TypeBuilder<Animator>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        int id = 0;
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false; // bools and triggers
    };
    struct Condition {
        int parameter = -1; // index into parameters_; -1 when it names none
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int destination = -1; // index into the controller's states
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        bool valid = false;
    };
    struct State {
        int id = 0;
        std::vector<Transition> transitions;
    };

    void PlayByName(const std::string& stateName) { Play(stateName); } // the wiring form of Play
    void Bind();
    [[nodiscard]] int FindParameter(int id) const;
    [[nodiscard]] int FindState(int id) const;
    Parameter* Writable(int id, AnimatorControllerParameterType type, const char* what);
    [[nodiscard]] const Parameter* Readable(int id, AnimatorControllerParameterType type,
                                            const char* what) const;
    void Warn(int id, const std::string& message) const;
    [[nodiscard]] Transition Compile(const AnimatorStateTransition& authored) const;
    [[nodiscard]] bool Holds(const Transition& transition) const;
    [[nodiscard]] const AnimatorState* CurrentState() const;
    void SwitchTo(int state, float normalizedTime);
    void Enter();
    void FireEvents(float from, float to, bool includeFrom);
    void Dispatch(const AnimationEvent& event);

    Ref<AnimatorController> controller_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> anyState_;
    int current_ = -1; // index into states_, -1 before binding or without states
    float normalizedTime_ = 0;
    bool entered_ = false; // the current state's enter behaviours ran
    bool bound_ = false;
    uint64_t switches_ = 0;        // counts state switches, to notice one made by a behaviour or event
    mutable std::set<int> warned_; // ids already warned about
    std::set<std::string> reportedEvents_; // event names already reported without a receiver
};

} // namespace Engine
