/*
 * Gives one component both startup hooks: Awake and Start each invoke their own event, then log
 * its wiring under a shared `debug` flag. Neither checks whether the other ran.
 */
#include "GameCore/events/OnStartOnAwakeActions.h"

#include "GameCore/events/LifecycleLog.h"

namespace GameCore {

void OnStartOnAwakeActions::Awake() {
    OnAwake.Invoke();
    if (debug) LogLifecycle(*this, "OnAwake", OnAwake);
}

void OnStartOnAwakeActions::Start() {
    OnStart.Invoke();
    if (debug) LogLifecycle(*this, "OnStart", OnStart);
}

void OnStartOnAwakeActions::Describe(Engine::TypeBuilder<OnStartOnAwakeActions>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, OnAwake);
    ENGINE_FIELD(t, OnStart);
    ENGINE_FIELD(t, debug);
}

} // namespace GameCore
