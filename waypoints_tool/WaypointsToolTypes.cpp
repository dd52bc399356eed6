/*
 * Makes the way painter's types known to the type registry, each under a fixed text name.
 */
#include "waypoints_tool/WaypointsToolTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "waypoints_tool/CheckPoint.h"
#include "waypoints_tool/ColliderRaycaster.h"
#include "waypoints_tool/TerrainRaycaster.h"
#include "waypoints_tool/WaypointsGroup.h"
#include "waypoints_tool/WaypointsSystem.h"

namespace WaypointsSystemTool {

void RegisterWaypointsToolTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // The registered name is this text, not the C++ name, so renaming a class does not change it.
    // KeySettings comes before WaypointsSystem, which has a field of that type.
    registry.Register<WaypointsSystem::KeySettings>("WaypointsSystemTool.WaypointsSystem.KeySettings");
    registry.Register<WaypointsSystem>("WaypointsSystemTool.WaypointsSystem");
    registry.Register<WaypointsGroup>("WaypointsSystemTool.WaypointsGroup");
    registry.Register<CheckPoint>("WaypointsSystemTool.CheckPoint");
    registry.Register<ColliderRaycaster>("WaypointsSystemTool.ColliderRaycaster");
    registry.Register<TerrainRaycaster>("WaypointsSystemTool.TerrainRaycaster");
}

} // namespace WaypointsSystemTool
