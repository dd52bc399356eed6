/*
 * Places entities in a sector in front of the player and flags those that have left it. Placement
 * draws random offsets until one falls inside the angle, then looks for mesh near it and accepts
 * the point only if the despawn test would keep it. Both paths get the player from the same cached
 * lookup and give up quietly or with a logged warning when there is none.
 */
#include "spawning/pickers/SectorPositionPicker.h"

#include "engine/core/Entity.h"
#include "engine/random/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Format.h"

namespace Brindle {

Engine::Transform* SectorPositionPicker::Player() {
    if (Engine::Transform* found = player.get()) return found;
    // Storing the result spares later calls the tag search for as long as the handle stays valid.
    if (Engine::Entity* tagged = Engine::Entity::FindWithTag("Player")) player = &tagged->transform();
    return player.get();
}

bool SectorPositionPicker::InSector(const Engine::Vector3& forward, const Engine::Vector3& offset,
                                    float angle) {
    // The angle is measured to one side of forward, so a limit of 110 accepts an offset 90 degrees
    // to the left or right and rejects one at 120.
    return Engine::Vector3::Angle(forward, offset) <= angle;
}

std::optional<Engine::Vector3> SectorPositionPicker::GetPositionFrom(const Engine::Vector3&) {
    Engine::Transform* target = Player();
    if (!target) {
        failures_.Failed("SectorPositionPicker: there is no player to spawn around; the spawn is skipped.",
                         this);
        return std::nullopt;
    }
    const Engine::Vector3 origin = target->position();
    const Engine::Vector3 forward = target->forward();
    // Draws outside the sector do not end a sample until the inner limit is reached, so the worst
    // case is 30 * 100 = 3000 draws.
    for (int sample = 0; sample < MaxPlacementSamples; ++sample) {
        for (int draw = 0; draw < MaxSectorDraws; ++draw) {
            const Engine::Vector3 offset = Engine::Random::insideUnitSphere() * _radius;
            if (!InSector(forward, offset, _angle)) continue;
            Engine::NavMeshHit hit;
            // The mesh point can lie outside the sector though the offset did not (an offset steeply up
            // and behind lands behind the player); such a point would be despawned at the next check.
            if (Engine::NavMesh::SamplePosition(origin + offset, hit, _radius + 1.0f, areas) &&
                !NeedDespawnFrom(hit.position)) {
                failures_.Succeeded();
                return hit.position;
            }
            // The offset was inside the sector but gave no usable mesh point, so this sample is
            // spent and the next one draws afresh.
            break;
        }
    }
    failures_.Failed(
        Engine::Format("SectorPositionPicker: no navigation mesh in the {0}° sector of {1} m around "
                       "{2} after {3} samples; the spawn is skipped.",
                       _angle, _radius, origin.ToString(), MaxPlacementSamples),
        this);
    return std::nullopt;
}

bool SectorPositionPicker::NeedDespawnFrom(const Engine::Vector3& position) {
    const Engine::Transform* target = Player();
    // Only direction counts: with a limit of 110, an entity far away but straight ahead is kept,
    // while one directly behind, at 180 degrees, is not.
    return target && !InSector(target->forward(), position - target->position(), _angle);
}

void SectorPositionPicker::Describe(Engine::TypeBuilder<SectorPositionPicker>& t) {
    // The failure log is not described as a field, since it holds only run-time state.
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, player);
    ENGINE_FIELD(t, areas);
    ENGINE_FIELD(t, _radius);
    ENGINE_FIELD(t, _angle);
}

} // namespace Brindle
