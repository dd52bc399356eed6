#pragma once

#include "engine/core/Asset.h"
#include "waypoints_tool/IRaycaster.h"

namespace WaypointsSystemTool {

/// Casts over the terrains of one terrain group of the terrain kit, without physics colliders.
class TerrainRaycaster final : public Engine::Asset, public IRaycaster {
public:
    /// See IRaycaster; `hit.collider` stays empty (terrain kit hits carry the point and normal).
    bool Raycast(const Engine::Ray& ray, Engine::RaycastHit& hit, float distance) override;

    static void Describe(Engine::TypeBuilder<TerrainRaycaster>& t);

    int _groupId = 0;
};

} // namespace WaypointsSystemTool
