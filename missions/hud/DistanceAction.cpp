/*
 * Reports on every frame which side of a distance limit the target is on, keeping no memory of the
 * previous result.
 */
#include "missions/hud/DistanceAction.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void DistanceAction::Update() {
    Engine::Transform* target = _target.value();
    if (!target) {
        if (!reportedNoTarget_)
            Engine::Log::Warning("DistanceAction on " + name() + " has no target; set _target.", this);
        reportedNoTarget_ = true;
        return;
    }
    // Rearms the warning, so losing the target again is reported once more.
    reportedNoTarget_ = false;
    // The comparison is strict: with a limit of 5, a target at exactly 5 m raises `_out`.
    const bool inside =
        Engine::Vector3::Distance(target->position(), transform().position()) < _distance.value();
    _on.Invoke(inside);
    if (inside)
        _in.Invoke();
    else
        _out.Invoke();
}

void DistanceAction::Describe(Engine::TypeBuilder<DistanceAction>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _target);
    ENGINE_FIELD(t, _distance);
    ENGINE_FIELD(t, _on);
    ENGINE_FIELD(t, _in);
    ENGINE_FIELD(t, _out);
}

} // namespace QuestEngine
