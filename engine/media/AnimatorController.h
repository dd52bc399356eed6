#pragma once

#include "engine/core/Asset.h"
#include "engine/media/AnimatorControllerParameter.h"
#include "engine/media/AnimatorState.h"
#include "engine/media/AnimatorStateTransition.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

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
