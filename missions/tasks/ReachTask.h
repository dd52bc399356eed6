#pragma once

#include "GameCore/events/SceneEventFloat.h"
#include "GameCore/variables/TransformVariable.h"
#include "engine/physics/Collider.h"
#include "missions/flow/AMonoTask.h"

namespace QuestEngine {

/// Leads the player to a place: on start the task's entity moves to `_target` (and, with
/// `_followFromTarget`, follows it every physics step), the arrow points there and the entity's trigger
/// sphere gets `_radius`. Authored wiring completes the task when the player enters that sphere.
///
/// Without a target (unset or destroyed) nothing moves, the arrow stays as it is, progress reads 0, and
/// one error per start names the task.
class ReachTask : public AMonoTask {
public:
    /// The player's distance to the target ÷ `startDistanceToTarget`, clamped to 0..1 (it shrinks as
    /// the player comes closer); 0 without a target, a player or a positive start distance.
    [[nodiscard]] float progress() override;
    void StartTask() override;

    void SetTarget(Engine::Transform* target) { _target = target; }

    Engine::Ref<Engine::Transform> _target;
    float _radius = 0.0f;
    bool _followFromTarget = false;
    GameCore::SceneEventFloat _onSetRadius;
    Engine::Ref<Engine::SphereCollider> _collider; ///< the entity's own sphere when unset
    Engine::Ref<GameCore::TransformVariable> player;
    float startDistanceToTarget = 0.0f;

    static void Describe(Engine::TypeBuilder<ReachTask>& t);

protected:
    void FixedUpdate() override;

private:
    bool reportedNoTarget_ = false;
};

} // namespace QuestEngine
