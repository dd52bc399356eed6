/*
 * Places entities by sampling a ring on the navigation mesh until a sample hits, and judges by
 * distance when they should go. Placement is centred on the position passed in, whereas the
 * despawn test measures from the stored target.
 */
#include "spawning/pickers/RadiusPositionPicker.h"

#include "engine/navigation/NavMesh.h"
#include "engine/text/Format.h"
#include "spawning/extentions/NavMeshExtensions.h"

namespace Brindle {

namespace {
// Area masks hold one bit per area index, so the index has to be shifted into place.
constexpr int WalkableMask = 1 << Engine::NavMesh::WalkableArea;
}

std::optional<Engine::Vector3> RadiusPositionPicker::GetPositionFrom(const Engine::Vector3& targetPosition) {
    for (int sample = 0; sample < MaxPlacementSamples; ++sample) {
        if (const auto found = Extentions::NavMeshExtensions::GetRandomOnNavMesh(
                targetPosition, _minRadiusSpawn, _maxRadiusSpawn, WalkableMask)) {
            // Re-arms the warning, so a later run of failures is reported again.
            failures_.Succeeded();
            return found;
        }
    }
    failures_.Failed(
        Engine::Format("RadiusPositionPicker: no navigation mesh {0} to {1} m around {2} after {3} "
                       "samples; the spawn is skipped.",
                       _minRadiusSpawn, _maxRadiusSpawn, targetPosition.ToString(), MaxPlacementSamples),
        _target.get());
    return std::nullopt;
}

bool RadiusPositionPicker::NeedDespawnFrom(const Engine::Vector3& position) {
    const Engine::Transform* target = _target.get();
    // The comparison is strict, so an entity exactly at the outer radius stays. Height counts
    // towards the distance.
    return target && Engine::Vector3::Distance(position, target->position()) > _maxRadiusSpawn;
}

} // namespace Brindle
