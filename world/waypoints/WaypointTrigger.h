#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <vector>

namespace QuestEngine {

/// Gives any NPC agent that touches it the points of a randomly picked way (a holder carrying a
/// `WaypointsGroup`), walked from the nearer end. Listens to its own trigger collider while
/// `_useOwnTrigger` is set (default).
class WaypointTrigger final : public Engine::Component {
public:
    /// For an entity that carries an NpcAgent; others are ignored.
    void OnEnter(Engine::Entity* entity);
    void OnTriggerEnter(Engine::Collider& other) override;

    static void Describe(Engine::TypeBuilder<WaypointTrigger>& t);

    std::vector<Engine::Ref<Engine::Transform>> _ways;
    bool _useOwnTrigger = true;

private:
    bool reportedNoWays_ = false;
};

} // namespace QuestEngine
