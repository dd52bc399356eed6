#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"

namespace GameCore {

/// Logs "<hook> <component>" and the wiring of `event`, with the component as context: the debug line
/// of the lifecycle scene event components.
void LogLifecycle(const Engine::Component& component, const char* hook, const SceneEventVoid& event);

} // namespace GameCore
