/*
 * Moves and turns a rigid body from a two-axis input and reports the motion through events. The
 * input is stored in move, and Update applies it each frame: y drives along the body's forward
 * direction, x turns it. Dash raises a flag that Update reads and schedules ResetDash to lower it
 * again.
 */
#include "world/movers/CharacterMover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace QuestEngine {

void CharacterMover::Dash() {
    dash = true;
    _onDash.Invoke(true);
    // ResetDash is scheduled by name, so this text has to follow if the method is renamed.
    Invoke("ResetDash", dash_time.value());
}

void CharacterMover::ResetDash() {
    dash = false;
    _onDash.Invoke(false);
}

void CharacterMover::OnDashUpdated(float maxValueDashStat) {
    dash_time.SetValue(dash_time.value() * maxValueDashStat / 100);
}

void CharacterMover::Update() {
    Engine::Rigidbody* body = target.get();
    if (!body) {
        // Update runs every frame, so the flag keeps a missing target from filling the log.
        if (!reportedNoTarget_) {
            reportedNoTarget_ = true;
            Engine::Log::Error("CharacterMover on " + entity().name() + " has no target rigid body to move.",
                               this);
        }
        return;
    }
    // Dashing only affects forward input: y = 1 gives a rate of 1, or 2 in a dash, while y = -1
    // gives -0.5 either way.
    const float factor = move.y > 0 ? (dash ? 2.0f : 1.0f) : 0.5f;
    const float rate = move.y * factor;
    // Pure sideways input has a rate of 0 but is reported as 1, so listeners still see activity
    // while the body turns on the spot.
    _onMovingWithSpeedRate.Invoke(move.x != 0 && move.y == 0 ? 1.0f : rate);

    motion_speed = rate * base_speed;
    Engine::Transform& pose = body->transform();
    body->MovePosition(body->position() + pose.forward() * motion_speed * Engine::Time::deltaTime());

    // Sideways input of 0.5 or less does not turn the body.
    if (std::fabs(move.x) > 0.5f) {
        const Engine::Quaternion current = body->rotation();
        const Engine::Quaternion goal = current * Engine::Quaternion::Euler(0, rotation_speed * move.x, 0);
        // The goal is relative to the current rotation, so a rotationSLerp of 0.5 makes half the
        // turn; a value above 1 overshoots, as the blend is not clamped.
        pose.SetRotation(Engine::Quaternion::SlerpUnclamped(current, goal, rotationSLerp));
    }
    _onMoving.Invoke(move != Engine::Vector2::zero());
}

void CharacterMover::Describe(Engine::TypeBuilder<CharacterMover>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, move);
    ENGINE_FIELD(t, base_speed);
    ENGINE_FIELD(t, rotation_speed);
    ENGINE_FIELD(t, dash_time);
    ENGINE_FIELD(t, dash_multiplayer);
    ENGINE_FIELD(t, rotationSLerp);
    ENGINE_FIELD(t, target);
    ENGINE_FIELD(t, _onDash);
    ENGINE_FIELD(t, _onMoving);
    ENGINE_FIELD(t, _onMovingWithSpeedRate);
    t.Property("Move", &CharacterMover::SetMove);
    t.Operation("Dash", &CharacterMover::Dash);
    t.Operation("ResetDash", &CharacterMover::ResetDash);
    t.Operation<float>("OnDashUpdated", &CharacterMover::OnDashUpdated);
}

} // namespace QuestEngine
