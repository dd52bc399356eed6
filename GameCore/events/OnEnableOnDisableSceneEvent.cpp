/*
 * Reports enabling and disabling in three ways: a plain event, the new state as a bool, and its
 * negation, in that order for both hooks.
 */
#include "GameCore/events/OnEnableOnDisableSceneEvent.h"

#include "GameCore/events/LifecycleLog.h"

namespace GameCore {

void OnEnableOnDisableSceneEvent::OnEnable() {
    onEnable.Invoke();
    _enalbedChanged.Invoke(true);
    _enalbedChangedInverse.Invoke(false);
    // Lists only the wiring of `onEnable`, not that of the two bool events.
    if (debug) LogLifecycle(*this, "OnEnable", onEnable);
}

void OnEnableOnDisableSceneEvent::OnDisable() {
    onDisable.Invoke();
    _enalbedChanged.Invoke(false);
    _enalbedChangedInverse.Invoke(true);
    if (debug) LogLifecycle(*this, "OnDisable", onDisable);
}

void OnEnableOnDisableSceneEvent::Describe(Engine::TypeBuilder<OnEnableOnDisableSceneEvent>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, debug);
    ENGINE_FIELD(t, onEnable);
    ENGINE_FIELD(t, onDisable);
    ENGINE_FIELD(t, _enalbedChanged);
    ENGINE_FIELD(t, _enalbedChangedInverse);
}

} // namespace GameCore
