/*
 * Looks up states by name and checks an authored state machine for mistakes. Lookups return the
 * first match, and the default state's index and the validation both build on that rule.
 * Validation only logs: it leaves the data as it is and carries on after a mistake, so one pass
 * can report several.
 */
#include "engine/media/AnimatorController.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {

// The pointer refers into `states`, so adding or removing states can invalidate it.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    auto it =
        std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it == states.end() ? nullptr : &*it;
}

int AnimatorController::defaultStateIndex() const {
    if (states.empty()) return -1;
    // FindState points into the vector's contiguous storage, so subtracting its start gives the
    // index. An unmatched name falls through to 0.
    if (const AnimatorState* state = FindState(defaultState)) return static_cast<int>(state - states.data());
    return 0;
}

void AnimatorController::OnValidate() {
    auto error = [&](const std::string& message) {
        Log::Error("Animator controller " + name() + ": " + message, this);
    };
    auto findParameter = [&](std::string_view n) -> const AnimatorControllerParameter* {
        auto it = std::find_if(parameters.begin(), parameters.end(),
                               [&](const AnimatorControllerParameter& p) { return p.name == n; });
        return it == parameters.end() ? nullptr : &*it;
    };
    // The lookup yields the first entry of a name, so a different address marks a later duplicate:
    // with A, B, A, index 2 finds index 0 and is reported once.
    for (size_t i = 0; i < parameters.size(); ++i)
        if (findParameter(parameters[i].name) != &parameters[i])
            error("parameter '" + parameters[i].name + "' is declared twice; the first is used.");
    for (size_t i = 0; i < states.size(); ++i)
        if (FindState(states[i].name) != &states[i])
            error("state '" + states[i].name + "' is declared twice; the first is used.");
    if (!defaultState.empty() && !FindState(defaultState))
        error("the default state '" + defaultState + "' does not exist; the first state is used.");

    auto checkTransition = [&](const AnimatorStateTransition& transition, const std::string& from) {
        if (!FindState(transition.destination))
            error("a transition from " + from + " goes to the unknown state '" + transition.destination +
                  "'; it is never taken.");
        for (const AnimatorCondition& condition : transition.conditions) {
            const AnimatorControllerParameter* p = findParameter(condition.parameter);
            if (!p) {
                error("a transition from " + from + " tests the unknown parameter '" + condition.parameter +
                      "'; it is never taken.");
                // Without a parameter there is no type to check, and `p` must not be dereferenced
                // below.
                continue;
            }
            const bool flag = p->type == AnimatorControllerParameterType::Bool ||
                              p->type == AnimatorControllerParameterType::Trigger;
            const bool flagMode =
                condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
            // Both must agree: an Int with Greater gives false and false and passes, while a
            // Trigger with Greater gives true and false and is logged.
            if (flag != flagMode)
                error(
                    "a transition from " + from + " tests '" + condition.parameter +
                    "' with a mode that does not fit its type (If/IfNot for bools and triggers, comparisons "
                    "for floats and ints); it is never taken.");
        }
    };
    for (const AnimatorStateTransition& transition : anyStateTransitions)
        checkTransition(transition, "any state");
    for (const AnimatorState& state : states)
        for (const AnimatorStateTransition& transition : state.transitions)
            checkTransition(transition, "'" + state.name + "'");
}

} // namespace Engine
