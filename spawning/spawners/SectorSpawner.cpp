/*
 * Places a requested number of template instances on the navigation mesh in front of the player.
 * For each instance, random offsets are drawn until one falls in the sector, and that point is
 * then snapped to the mesh within a search distance. A place that cannot be found goes to the
 * failure log and the loop moves on to the next instance. The mesh has to exist before the first
 * request, which the start hook sees to.
 */
#include "spawning/spawners/SectorSpawner.h"

#include "engine/core/Entity.h"
#include "engine/navigation/NavMesh.h"
#include "engine/random/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"
#include "spawning/extentions/NavMeshExtensions.h"
#include "spawning/pickers/SectorPositionPicker.h"

#include <optional>

namespace QuestEngine {

namespace {

// The mesh query takes a set of areas with one bit per area, so the area index is shifted into its
// bit.
constexpr int WalkableMask = 1 << Engine::NavMesh::WalkableArea;

std::optional<Engine::Vector3> SamplePlace(const Engine::Transform& player, float angle, float reach,
                                           float searchDistance) {
    const Engine::Vector3 origin = player.position();
    const Engine::Vector3 forward = player.forward();
    // The outer loop bounds the mesh queries and the inner one the random draws. A sample is used
    // up either by one query that misses or by running out of draws outside the sector, so the
    // search ends for every angle.
    for (int sample = 0; sample < Brindle::MaxPlacementSamples; ++sample) {
        for (int draw = 0; draw < Brindle::MaxSectorDraws; ++draw) {
            const Engine::Vector3 offset = Engine::Random::insideUnitSphere() * reach;
            if (!Brindle::SectorPositionPicker::InSector(forward, offset, angle)) continue;
            Engine::NavMeshHit hit;
            if (Engine::NavMesh::SamplePosition(origin + offset, hit, searchDistance, WalkableMask))
                return hit.position;
            // The point was in the sector but had no mesh nearby, so the next try counts as a new
            // sample with its full number of draws.
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<Engine::Ref<Engine::Entity>> SectorSpawner::Spawn(int count, float percentRadius) {
    std::vector<Engine::Ref<Engine::Entity>> placed;
    if (count <= 0) return placed;
    if (!_template) {
        Engine::Log::Warning("SectorSpawner: there is no template to spawn.", this);
        return placed;
    }
    Engine::Transform* player = _player.value();
    if (!player) {
        failures_.Failed("SectorSpawner: there is no player to spawn around; nothing is spawned.", this);
        return placed;
    }
    for (int i = 0; i < count; ++i) {
        // With `_radius` 10 and `percentRadius` 0.5, offsets are drawn up to 5 m from the player,
        // while the mesh search distance stays 11 m.
        const std::optional<Engine::Vector3> position =
            SamplePlace(*player, _angle, _radius * percentRadius, _radius + 1.0f);
        if (!position) {
            failures_.Failed(
                Engine::Format("SectorSpawner: no navigation mesh in front of {0} within {1} m after "
                               "{2} samples; the spawn is skipped.",
                               player->name(), _radius * percentRadius, Brindle::MaxPlacementSamples),
                this);
            // A skipped instance is not tried again, so the result can hold fewer than `count`
            // entries.
            continue;
        }
        failures_.Succeeded();
        // The hooks of a new instance may do anything; the template is read again for each one.
        if (!_template) break;
        placed.emplace_back(Engine::Instantiate(*_template, *position, Engine::Quaternion::identity()));
    }
    return placed;
}

void SectorSpawner::Start() {
    Brindle::Extentions::NavMeshExtensions::EnsureNavMesh();
}

void SectorSpawner::Describe(Engine::TypeBuilder<SectorSpawner>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _player);
    ENGINE_FIELD(t, _template);
    ENGINE_FIELD(t, _angle);
    ENGINE_FIELD(t, _radius);
    ENGINE_FIELD(t, _count);
    t.Operation<int, float>("Spawn", &SectorSpawner::Spawn);
}

} // namespace QuestEngine
