/*
 * Binds three component types to the dotted string names spelled out here, in the registry that
 * the caller passes in and keeps.
 */
#include "GameCore/tools/RegisterTools.h"

#include "GameCore/tools/DebugLogSettings.h"
#include "GameCore/tools/DebugLogger.h"
#include "GameCore/tools/FPSCounter.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

void RegisterTools(Engine::TypeRegistry& registry) {
    registry.Register<DebugLogSettings>("GameCore.DebugLogSettings");
    registry.Register<DebugLogger>("GameCore.DebugLogger");
    registry.Register<DebugUtils::FPSCounter>("GameCore.DebugUtils.FPSCounter");
}

} // namespace GameCore
