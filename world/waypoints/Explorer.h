#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/packages/NpcAgent.h"

#include <vector>

namespace QuestEngine {

/// The NPC's place in the way network, beside its NPC agent: whether it walks the world ways or inside
/// an area, and the world way it was given last. It relays the agent's way-complete signal.
///
/// The relay is connected while the explorer is enabled: a pooled or re-enabled NPC keeps receiving
/// new ways after each completed one.
class Explorer final : public Engine::Component {
public:
    /// Raised with this explorer each time its agent passes the last point of its way.
    Engine::Delegate<void(Explorer&)> OnWaypointsWayComplete;

    /// The positions of the holder's direct children, in order.
    void SetWaypoints(Engine::Transform* newWaypointsHolder);
    void SetWaypoints(std::vector<Engine::Vector3> points);
    void SetWaypoints(const std::vector<Engine::Transform*>& points);

    [[nodiscard]] Engine::NpcAgent* agent() const { return _ai.get(); }

    static void Describe(Engine::TypeBuilder<Explorer>& t);

    Engine::Ref<Engine::NpcAgent> _ai;                 // the entity's agent, fetched when created
    Engine::Ref<Engine::Transform> LastWorldWayHolder; // none at start
    bool InWorld = false;                              // on the world ways rather than in an area

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAgentWayComplete(Engine::NpcAgent& agent);
    [[nodiscard]] Engine::NpcAgent* RequireAgent();

    Engine::Ref<Engine::NpcAgent> subscribedAgent_;
    Engine::DelegateToken agentToken_;
};

} // namespace QuestEngine
