#pragma once

#include "engine/media/AnimatorStateInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

class Animator;

/// Behaviour attached to an animator state, authored as a polymorphic record in the state's
/// `behaviours` list (`{"type": "Game.SetIntParameter", ...}`). One instance serves every animator
/// that uses the controller, so a behaviour keeps per-animator data on the animator, not in itself.
/// Enter runs after the previous state's exit, both synchronously inside the switch (a transition,
/// `Play`, `Rebind` or the animator's first enable).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// The state just became the current one of `animator`.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    /// The state is being left (its info is the one at the moment it is left).
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }

    static void Describe(TypeBuilder<StateMachineBehaviour>& t) { t.Abstract(); }
};

} // namespace Engine
