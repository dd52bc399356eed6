/*
 * Logs the hook and component name before invoking `OnStart`, so with `debug` set the line
 * precedes anything the targets log; the wiring is left out.
 */
#include "GameCore/events/OnStartSceneEvent.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace GameCore {

using DebugStringExtensions::a;
using DebugStringExtensions::mb;

void OnStartSceneEvent::Start() {
    if (debug) Engine::Log::Info(a("OnStart") + " " + mb(name()), this);
    OnStart.Invoke();
}

void OnStartSceneEvent::Describe(Engine::TypeBuilder<OnStartSceneEvent>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, OnStart);
    ENGINE_FIELD(t, debug);
}

} // namespace GameCore
