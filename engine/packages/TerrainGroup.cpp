/*
 * Keeps a per-runtime list of enabled TerrainGroup components and casts rays over their terrains.
 * Components add themselves in OnEnable and remove themselves in OnDisable. Both public queries go
 * through one loop, which asks each matching terrain in turn and keeps the nearest hit.
 */
#include "engine/packages/TerrainGroup.h"

#include "engine/core/Entity.h"
#include "engine/physics/Terrain.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine {
namespace {

/// The live group members of the current runtime.
class TerrainGroups final : public RuntimeSystem {
public:
    // Raw, non-owning pointers: an entry is valid only because OnDisable takes it out again.
    std::vector<TerrainGroup*> members;
};

// An empty groupId matches every member. `hit` is written only on success, so a miss leaves the
// caller's value as it was.
bool CastOver(std::optional<int> groupId, const Ray& ray, RaycastHit& hit, float maxDistance) {
    bool found = false;
    float nearest = maxDistance;
    for (TerrainGroup* member : Runtime::Current().System<TerrainGroups>().members) {
        if (groupId && member->groupId() != *groupId) continue;
        const Terrain* terrain = member->terrain();
        RaycastHit candidate;
        // Passing `nearest` shortens the ray after each hit: with a limit of 100 and a first hit
        // at 40, later terrains are searched only up to 40.
        if (!terrain || !terrain->isActiveAndEnabled() || !terrain->Raycast(ray, candidate, nearest))
            continue;
        // The first hit is taken without comparing, so one lying exactly at maxDistance still
        // counts. On equal distances the earlier member wins.
        if (!found || candidate.distance < nearest) {
            hit = candidate;
            nearest = candidate.distance;
            found = true;
        }
    }
    return found;
}

} // namespace

Terrain* TerrainGroup::terrain() const {
    return GetComponent<Terrain>();
}

void TerrainGroup::OnEnable() {
    Runtime::Current().System<TerrainGroups>().members.push_back(this);
}

void TerrainGroup::OnDisable() {
    // At shut-down the systems may already be gone.
    TerrainGroups* groups = Runtime::Current().FindSystem<TerrainGroups>();
    if (!groups) return;
    auto& members = groups->members;
    members.erase(std::remove(members.begin(), members.end(), this), members.end());
}

void TerrainGroup::Describe(TypeBuilder<TerrainGroup>& t) {
    t.Base<Component>();
    t.Field("groupId", &TerrainGroup::groupId_);
}

namespace TerrainKit {

bool Raycast(int groupId, const Ray& ray, RaycastHit& hit, float maxDistance) {
    return CastOver(groupId, ray, hit, maxDistance);
}

bool RaycastAny(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return CastOver(std::nullopt, ray, hit, maxDistance);
}

} // namespace TerrainKit
} // namespace Engine
