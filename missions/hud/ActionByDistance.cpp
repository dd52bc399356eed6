/*
 * Raises an event when the distance condition flips, not on every frame. Update is the only place
 * that stores the raised value, and isDirty compares against it.
 */
#include "missions/hud/ActionByDistance.h"

#include "engine/log/Log.h"

namespace QuestEngine {

float ActionByDistance::DistanceToTarget() const {
    Engine::Transform* target = Target();
    // The 0 would count as inside a 10 m limit, which is why Update returns before testing the
    // condition when there is no target.
    return target ? Engine::Vector3::Distance(transform().position(), target->position()) : 0.0f;
}

bool ActionByDistance::Condition() const {
    const float distance = DistanceToTarget();
    return _side == Side::Inside ? distance <= Distance() : distance > Distance();
}

void ActionByDistance::Update() {
    if (!_useDirty) return;
    if (!Target()) {
        if (!reportedNoTarget_)
            Engine::Log::Warning("ActionByDistance on " + name() + " has no target; set _target.", this);
        reportedNoTarget_ = true;
        return;
    }
    reportedNoTarget_ = false;
    if (!isDirty()) return;
    // Stored before the event, so a listener that asks isDirty sees the change as already handled.
    _lastConditionValue = Condition();
    OnAction.Invoke(_lastConditionValue);
}

void ActionByDistance::Describe(Engine::TypeBuilder<ActionByDistance>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _target);
    ENGINE_FIELD(t, _side);
    ENGINE_FIELD(t, _distance);
    ENGINE_FIELD(t, _useDirty);
    ENGINE_FIELD(t, OnAction);
}

} // namespace QuestEngine
