#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <vector>

namespace WaypointsSystemTool {

/// A painted way: its points in walking order. Waypoint triggers hand this list to NPCs.
class WaypointsGroup final : public Engine::Component {
public:
    /// The way's points in order (entries read empty once a point is destroyed).
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Transform>>& Waypoints() const { return _waypoints; }

    /// Makes `newPoints` this group's way: renames the entity "WaypointsGroup<id>", moves the group to
    /// the mean position of the points and makes every point its child, each staying where it is in
    /// the world. Missing points are skipped (logged).
    void Init(const std::vector<Engine::Transform*>& newPoints);
    /// Destroys the last point and drops it from the list; nothing for an empty group.
    void RemoveWaypoints();
    /// Appends a new child point "Waypoint<id>" with a CheckPoint: at the group's position with default
    /// settings for an empty group, otherwise at the last point's position with its check point settings.
    /// Returns the new point.
    Engine::Transform* AddWaypoint();
    /// The list becomes every active transform below the group in hierarchy order.
    void ValidateWaypoints();

    static void Describe(Engine::TypeBuilder<WaypointsGroup>& t);

    std::vector<Engine::Ref<Engine::Transform>> _waypoints;
};

} // namespace WaypointsSystemTool
