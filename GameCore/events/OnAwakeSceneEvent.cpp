/*
 * Runs the wired `OnAwake` targets from the Awake hook; `debug` is checked afterwards, so a target
 * can still switch logging on.
 */
#include "GameCore/events/OnAwakeSceneEvent.h"

#include "GameCore/events/LifecycleLog.h"

namespace GameCore {

void OnAwakeSceneEvent::Awake() {
    OnAwake.Invoke();
    if (debug) LogLifecycle(*this, "OnAwake", OnAwake);
}

void OnAwakeSceneEvent::Describe(Engine::TypeBuilder<OnAwakeSceneEvent>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, OnAwake);
    ENGINE_FIELD(t, debug);
}

} // namespace GameCore
