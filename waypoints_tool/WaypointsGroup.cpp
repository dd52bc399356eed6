/*
 * Keeps the ordered point list of a way in step with the child transforms that form it. Init
 * adopts existing points, AddWaypoint and RemoveWaypoints work at the end of the list, and
 * ValidateWaypoints rebuilds it from the hierarchy. The list holds references, so an entry can be
 * empty and is checked before use.
 */
#include "waypoints_tool/WaypointsGroup.h"

#include "GameCore/tools/SceneExtensions.h"
#include "GameCore/tools/Tools.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Format.h"
#include "waypoints_tool/CheckPoint.h"

namespace WaypointsSystemTool {

void WaypointsGroup::Init(const std::vector<Engine::Transform*>& newPoints) {
    entity().SetName(Engine::Format("WaypointsGroup{0}", instanceId()));
    std::vector<Engine::Transform*> points;
    std::vector<Engine::Vector3> positions;
    Engine::Vector3 sum = Engine::Vector3::zero();
    for (Engine::Transform* point : newPoints) {
        if (!point) {
            Engine::Log::Warning("WaypointsGroup.Init: a missing point was skipped.", this);
            continue;
        }
        points.push_back(point);
        // World positions are saved before the group moves, because moving it drags along points
        // that are already its children.
        positions.push_back(point->position());
        sum = sum + point->position();
    }
    _waypoints.clear();
    // With no usable point there is no mean to divide for: the group is renamed and its list
    // emptied, but it stays where it is.
    if (points.empty()) return;
    // Points at x = 0 and x = 10 put the group at x = 5.
    transform().SetPosition(sum / static_cast<float>(points.size()));
    // Points that already were children moved with the group: every point gets its old place back.
    for (size_t i = 0; i < points.size(); ++i) {
        points[i]->SetParent(&transform(), true);
        points[i]->SetPosition(positions[i]);
        _waypoints.emplace_back(points[i]);
    }
}

void WaypointsGroup::RemoveWaypoints() {
    if (_waypoints.empty()) return;
    Engine::Transform* last = _waypoints.back().get();
    _waypoints.pop_back();
    // The entry is dropped even when its point is already gone; only a live point has an entity to
    // destroy.
    if (last) GameCore::Tools::Destroy(&last->entity());
}

Engine::Transform* WaypointsGroup::AddWaypoint() {
    Engine::Entity* point = Engine::Entity::Create("Waypoint", &entity());
    CheckPoint* checkPoint = point->AddComponent<CheckPoint>();
    GameCore::SceneExtensions::ReNameWithID(*point, "Waypoint");
    Engine::Transform* last = _waypoints.empty() ? nullptr : _waypoints.back().get();
    // An empty last entry is treated like an empty group, so the new point starts at the group's
    // position.
    if (last) {
        point->transform().SetPosition(last->position());
        if (CheckPoint* lastCheckPoint = last->GetComponent<CheckPoint>())
            lastCheckPoint->CopyTo(*checkPoint);
    } else {
        point->transform().SetPosition(transform().position());
    }
    _waypoints.emplace_back(&point->transform());
    return &point->transform();
}

void WaypointsGroup::ValidateWaypoints() {
    _waypoints.clear();
    for (Engine::Transform* child : GameCore::Tools::GetChilds(transform()))
        _waypoints.emplace_back(child);
}

void WaypointsGroup::Describe(Engine::TypeBuilder<WaypointsGroup>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _waypoints);
    t.Operation("RemoveWaypoints", &WaypointsGroup::RemoveWaypoints);
    t.Operation("AddWaypoint", &WaypointsGroup::AddWaypoint);
    t.Operation("ValidateWaypoints", &WaypointsGroup::ValidateWaypoints);
}

} // namespace WaypointsSystemTool
