/*
 * Joins the hook, the component's name and, after a line break, the event's wiring into a single
 * Info entry, so one call yields one message.
 */
#include "GameCore/events/LifecycleLog.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace GameCore {

void LogLifecycle(const Engine::Component& component, const char* hook, const SceneEventVoid& event) {
    using DebugStringExtensions::a;
    using DebugStringExtensions::mb;
    Engine::Log::Info(a(hook) + " " + mb(component.name()) + "\n" + DebugStringExtensions::Log(event),
                      &component);
}

} // namespace GameCore
