/*
 * Reacts to an entity entering by drawing one of its ways at random and passing it to
 * WayAssignment. Collider contact and the reflected OnEnter operation reach the same handler. Only
 * the contact path checks _useOwnTrigger and the enabled state.
 */
#include "world/waypoints/WaypointTrigger.h"

#include "engine/packages/NpcAgent.h"
#include "engine/random/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/waypoints/WayAssignment.h"

namespace QuestEngine {

void WaypointTrigger::OnEnter(Engine::Entity* entity) {
    if (!entity || !entity->GetComponent<Engine::NpcAgent>()) return;
    std::vector<Engine::Transform*> ways;
    // Null slots are dropped before the draw, so it can't pick one and a list of nothing but nulls
    // counts as empty.
    for (const auto& way : _ways)
        if (way) ways.push_back(way.get());
    if (ways.empty()) return WayAssignment::ReportNoWays(*this, reportedNoWays_);
    Engine::Transform* holder =
        ways[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(ways.size())))];
    WayAssignment::GiveGroupWay(*this, *holder, *entity);
}

void WaypointTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (_useOwnTrigger && isActiveAndEnabled()) OnEnter(&WayAssignment::OwnerOf(other));
}

void WaypointTrigger::Describe(Engine::TypeBuilder<WaypointTrigger>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _ways);
    ENGINE_FIELD(t, _useOwnTrigger);
    t.Operation<Engine::Entity*>("OnEnter", &WaypointTrigger::OnEnter);
}

} // namespace QuestEngine
