/*
 * Passes the application's pause state to a scene event and then, with `debug` set, adds a record
 * to `log` and logs the whole text.
 */
#include "GameCore/events/OnApplicationPauseSceneEvent.h"

#include "GameCore/events/PayloadText.h"
#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace GameCore {

using DebugStringExtensions::a;

void OnApplicationPauseSceneEvent::OnApplicationPause(bool paused) {
    onApplicationPause.Invoke(paused);
    if (!debug) return;
    // Nothing here clears `log`: after a pause and a resume, the second message shows both
    // records.
    log += a("OnApplicationPause") + " " + name() + "\n";
    log += DebugStringExtensions::Log(onApplicationPause, PayloadText(paused)) + "\n";
    Engine::Log::Info(log, this);
}

void OnApplicationPauseSceneEvent::Describe(Engine::TypeBuilder<OnApplicationPauseSceneEvent>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, onApplicationPause);
    ENGINE_FIELD(t, debug);
    ENGINE_FIELD(t, log);
}

} // namespace GameCore
