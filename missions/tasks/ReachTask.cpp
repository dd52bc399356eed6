/*
 * Places the task's entity on its target, points the arrow at it and sizes the sphere that detects
 * the player. `StartTask` does all three; `FixedUpdate` repeats just the move when following is
 * on. Nothing here tests for arrival.
 */
#include "missions/tasks/ReachTask.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

float ReachTask::progress() {
    Engine::Transform* target = _target.get();
    GameCore::TransformVariable* playerVariable = player.get();
    Engine::Transform* playerTransform = playerVariable ? playerVariable->value() : nullptr;
    // The start distance is a divisor, so 0 or less ends here. With 40, a player 10 away gives
    // 0.25 and one 60 away is clamped to 1.
    if (!target || !playerTransform || startDistanceToTarget <= 0) return 0.0f;
    const float distance = Engine::Vector3::Distance(target->position(), playerTransform->position());
    return std::clamp(distance / startDistanceToTarget, 0.0f, 1.0f);
}

void ReachTask::StartTask() {
    reportedNoTarget_ = false;
    AMonoTask::StartTask();
    // The base start may already have ended the task; the entity, arrow and sphere are then left
    // as they were.
    if (!running()) return;
    Engine::Transform* target = _target.get();
    if (!target) {
        reportedNoTarget_ = true;
        Engine::Log::Error(
            err("ReachTask ") + mb(name()) +
                err(" has no target (unset or destroyed); there is nowhere to lead the player."),
            this);
    } else {
        transform().SetPosition(target->position());
        if (Arrow* arrow = _arrow.get())
            arrow->Show(target);
        else
            Engine::Log::Error(err("ReachTask ") + mb(name()) + err(" has no _arrow; the way is not shown."),
                               this);
    }
    // An assigned sphere wins over the entity's own, and the one found is kept for later starts.
    if (!_collider) _collider = GetComponent<Engine::SphereCollider>();
    if (Engine::SphereCollider* sphere = _collider.get())
        sphere->SetRadius(_radius);
    else
        Engine::Log::Error(err("ReachTask ") + mb(name()) +
                               err(" has no sphere collider; nothing detects the player."),
                           this);
    // Sent even when no sphere was found, so listeners get the radius either way.
    _onSetRadius.Invoke(_radius);
}

void ReachTask::FixedUpdate() {
    // The target is looked up again on each step, so one set later is followed too.
    if (!_followFromTarget) return;
    // Without a target there is nothing to follow (the start has reported it).
    if (Engine::Transform* target = _target.get()) transform().SetPosition(target->position());
}

void ReachTask::Describe(Engine::TypeBuilder<ReachTask>& t) {
    t.Base<AMonoTask>();
    ENGINE_FIELD(t, _target);
    ENGINE_FIELD(t, _radius);
    ENGINE_FIELD(t, _followFromTarget);
    ENGINE_FIELD(t, _onSetRadius);
    ENGINE_FIELD(t, _collider);
    ENGINE_FIELD(t, player);
    ENGINE_FIELD(t, startDistanceToTarget);
    t.Property("Target", &ReachTask::SetTarget);
}

} // namespace QuestEngine
