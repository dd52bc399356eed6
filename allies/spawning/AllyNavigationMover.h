#pragma once

#include "GameCore/variables/TransformVariable.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// Walks the navigator (the hearts that show the way) over the navigation mesh to its target.
///
/// Every frame, with a target: when its navigation agent is off or has left the mesh, the agent is
/// switched off and, one frame later, switched on again at the mesh point nearest the player
/// (`FixAgentPosition`); otherwise the agent's destination is the target's position.
class AllyNavigationMover : public Engine::Component {
public:
    /// The transform to walk to (null: stand still).
    void SetTarget(Engine::Transform* newTarget) { _currentTarget = newTarget; }
    /// Metres along the navigation path (all areas) from here to the target (the origin without one);
    /// 0 when no path can be calculated.
    [[nodiscard]] float DistanceToTarget() const;
    /// Seconds the agent needs for `DistanceToTarget` at its speed, at least 0.5; infinite without an
    /// agent or with a speed that is not positive.
    [[nodiscard]] float TimeToTarget() const;
    /// Switches the agent on at the mesh point nearest the player and ends the pending fix.
    void FixAgentPosition();

    Engine::Ref<GameCore::TransformVariable> _player;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Transform> _currentTarget;
    bool _fixingAgent = false;

    static void Describe(Engine::TypeBuilder<AllyNavigationMover>& t);

protected:
    void Awake() override;
    void Update() override;
    /// A fix still pending is cancelled with the entity's delayed calls, so it is forgotten too.
    void OnDisable() override { _fixingAgent = false; }
};

} // namespace QuestEngine
