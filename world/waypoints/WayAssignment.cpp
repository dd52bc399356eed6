/*
 * Turns a way holder into a route for one NPC: the group's points are gathered, ordered to begin
 * at the nearer end and handed to the agent. Holders that can't supply points are logged against
 * the trigger. No state is kept here; the once-only reporting flag belongs to the caller.
 */
#include "world/waypoints/WayAssignment.h"

#include "engine/log/Log.h"
#include "engine/packages/NpcAgent.h"
#include "engine/physics/Rigidbody.h"
#include "waypoints_tool/WaypointsGroup.h"

#include <algorithm>

namespace QuestEngine::WayAssignment {

Engine::Entity& OwnerOf(Engine::Collider& collider) {
    Engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->entity() : collider.entity();
}

bool GiveGroupWay(Engine::Component& trigger, Engine::Transform& holder, Engine::Entity& npc) {
    Engine::NpcAgent* agent = npc.GetComponent<Engine::NpcAgent>();
    // An entity without an agent gets false with no log entry.
    if (!agent) return false;
    auto* group = holder.GetComponent<WaypointsSystemTool::WaypointsGroup>();
    if (!group) {
        Engine::Log::Error(trigger.entity().name() + ": the way " + holder.entity().name() +
                               " has no WaypointsGroup; add one or remove the way from the trigger.",
                           &trigger);
        return false;
    }
    std::vector<Engine::Transform*> points;
    // Null slots are skipped, so front() and back() are valid to dereference once the empty check
    // has passed.
    for (const auto& point : group->Waypoints())
        if (point) points.push_back(point.get());
    if (points.empty()) {
        Engine::Log::Warning(
            trigger.entity().name() + ": the way " + holder.entity().name() + " has no points.", &trigger);
        return false;
    }
    const Engine::Vector3 here = npc.transform().position();
    // Only the two ends count: at 8 from the first and 3 from the last, the copy is reversed; a
    // tie keeps the order.
    if (Engine::Vector3::Distance(here, points.front()->position()) >
        Engine::Vector3::Distance(here, points.back()->position()))
        std::reverse(points.begin(), points.end());
    agent->SetWaypoints(points);
    return true;
}

void ReportNoWays(Engine::Component& trigger, bool& reported) {
    if (reported) return;
    reported = true;
    Engine::Log::Error(trigger.entity().name() + " has no ways to give; add way holders to its ways.",
                       &trigger);
}

} // namespace QuestEngine::WayAssignment
