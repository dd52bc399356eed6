/*
 * Invokes `onEnable` from the OnEnable hook before checking `debug`, so anything its targets log
 * precedes the component's own line.
 */
#include "GameCore/events/OnEnableSceneEvent.h"

#include "GameCore/events/LifecycleLog.h"

namespace GameCore {

void OnEnableSceneEvent::OnEnable() {
    onEnable.Invoke();
    if (debug) LogLifecycle(*this, "OnEnable", onEnable);
}

void OnEnableSceneEvent::Describe(Engine::TypeBuilder<OnEnableSceneEvent>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, onEnable);
    ENGINE_FIELD(t, debug);
}

} // namespace GameCore
