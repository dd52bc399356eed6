/*
 * Hands an NPC a randomly drawn way on entry: OnTriggerEnter and direct calls both end in OnEnter,
 * which draws holders from _randWays until one is live and passes it to WayAssignment.
 */
#include "world/waypoints/InternalWaypointTrigger.h"

#include "engine/packages/NpcAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/waypoints/WayAssignment.h"

#include <algorithm>

namespace QuestEngine {

void InternalWaypointTrigger::OnEnter(Engine::Entity* entity) {
    if (!entity || !entity->GetComponent<Engine::NpcAgent>()) return;
    // Checked before drawing, so a list without a live holder is reported instead of using up
    // draws.
    if (std::none_of(_ways.begin(), _ways.end(), [](const auto& way) { return bool(way); }))
        return WayAssignment::ReportNoWays(*this, reportedNoWays_);
    // A destroyed holder in the bag is drawn like any other; draw on until a live one comes.
    for (size_t attempt = 0; attempt <= _ways.size(); ++attempt) {
        const auto drawn = _randWays.Get();
        if (!drawn) return;
        if (Engine::Transform* holder = drawn->get()) {
            WayAssignment::GiveGroupWay(*this, *holder, *entity);
            return;
        }
    }
}

// The flag and the enabled state gate only this route; a direct OnEnter call works regardless of
// both.
void InternalWaypointTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (_useOwnTrigger && isActiveAndEnabled()) OnEnter(&WayAssignment::OwnerOf(other));
}

void InternalWaypointTrigger::Describe(Engine::TypeBuilder<InternalWaypointTrigger>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _ways);
    ENGINE_FIELD(t, _useOwnTrigger);
    t.Operation<Engine::Entity*>("OnEnter", &InternalWaypointTrigger::OnEnter);
}

} // namespace QuestEngine
