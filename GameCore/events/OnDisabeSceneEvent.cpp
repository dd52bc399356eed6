/*
 * Runs the wired `onDisable` targets at each disable, then logs their wiring if `debug` is set by
 * that point.
 */
#include "GameCore/events/OnDisabeSceneEvent.h"

#include "GameCore/events/LifecycleLog.h"

namespace GameCore {

void OnDisabeSceneEvent::OnDisable() {
    onDisable.Invoke();
    if (debug) LogLifecycle(*this, "OnDisable", onDisable);
}

void OnDisabeSceneEvent::Describe(Engine::TypeBuilder<OnDisabeSceneEvent>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, onDisable);
    ENGINE_FIELD(t, debug);
}

} // namespace GameCore
