/*
 * Moves the transform with one stored tween, started on enable or by call. The overload without
 * arguments hands the target's position to the other one, which replaces `tween_` and reports the
 * end through `_onComplete`.
 */
#include "GameCore/tweens/MoveToTargetTween.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace GameCore::Tweens {

void MoveToTargetTween::OnEnable() {
    if (_tweenOnEnable) PlayTween();
}

void MoveToTargetTween::PlayTween() {
    // The position is read once, here, so a target that moves afterwards is not followed.
    PlayTween(_target.position());
}

void MoveToTargetTween::PlayTween(Engine::Vector3 position) {
    Engine::Log::Info("PlayTween " + position.ToString(), this);
    tween_.Kill();
    tween_ = Engine::Tweens::Move(transform(), position, _duration);
    // The callback holds a `Ref` and tests it, so an end that arrives after the component is gone
    // invokes nothing.
    tween_.SetEase(_ease).OnComplete([self = Engine::Ref<MoveToTargetTween>(this)] {
        if (auto* alive = self.get()) alive->_onComplete.Invoke();
    });
}

void MoveToTargetTween::Describe(Engine::TypeBuilder<MoveToTargetTween>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _tweenOnEnable);
    ENGINE_FIELD(t, _target);
    ENGINE_FIELD(t, _duration);
    ENGINE_FIELD(t, _ease);
    ENGINE_FIELD(t, _onComplete);
    t.Operation("PlayTween", static_cast<void (MoveToTargetTween::*)()>(&MoveToTargetTween::PlayTween));
    t.Operation<Engine::Vector3>("PlayTween", &MoveToTargetTween::PlayTween);
}

} // namespace GameCore::Tweens
