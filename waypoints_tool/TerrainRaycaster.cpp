/*
 * Passes a ray on to the terrain kit, limited to the terrain group whose id is stored in the
 * asset, and returns the kit's answer unchanged.
 */
#include "waypoints_tool/TerrainRaycaster.h"

#include "engine/packages/TerrainGroup.h"
#include "engine/reflect/TypeBuilder.h"

namespace WaypointsSystemTool {

bool TerrainRaycaster::Raycast(const Engine::Ray& ray, Engine::RaycastHit& hit, float distance) {
    return Engine::TerrainKit::Raycast(_groupId, ray, hit, distance);
}

void TerrainRaycaster::Describe(Engine::TypeBuilder<TerrainRaycaster>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _groupId);
}

} // namespace WaypointsSystemTool
