/*
 * Scales a transform with one stored tween, which is restarted while it lives and rebuilt once it
 * is dead. Each run first puts the start scale back, and a paused tween stays alive for the next
 * run to restart.
 */
#include "GameCore/tweens/ScaleTween.h"

#include "engine/tween/Tweens.h"

namespace GameCore::Tweens {

void ScaleTween::OnEnable() {
    if (_tweenOnEnable) PlayTween();
}

void ScaleTween::OnDisable() {
    tween_.Kill(true);
}

void ScaleTween::PlayTween() {
    // Has to precede the creation of the tween, which is given only the end scale and so starts
    // from the scale it finds.
    Reset();
    // A completed or killed tween is dead for good; a live one replays from its start.
    if (tween_.IsActive()) {
        // The setup below is skipped on this path, so ease and loop settings are not applied again
        // to a live tween.
        tween_.Restart();
        return;
    }
    tween_ = Engine::Tweens::Scale(transform(), _endScale, _duration);
    tween_.SetEase(_ease).OnComplete([self = Engine::Ref<ScaleTween>(this)] {
        if (ScaleTween* alive = self.get()) alive->_onComplete.Invoke();
    });
    if (_setLoop) tween_.SetLoops(_loopsCount, _loopType);
}

void ScaleTween::Reset() {
    transform().SetLocalScale(_startScale);
}

void ScaleTween::Stop() {
    // Kills by transform and not through `tween_`, so scales or moves started elsewhere on it end
    // too. The reset comes second because completing puts the scale at its end value.
    Engine::Tweens::Kill(transform(), true);
    Reset();
}

void ScaleTween::Pause() {
    tween_.Pause();
}

void ScaleTween::Describe(Engine::TypeBuilder<ScaleTween>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _tweenOnEnable);
    ENGINE_FIELD(t, _startScale);
    ENGINE_FIELD(t, _endScale);
    ENGINE_FIELD(t, _duration);
    ENGINE_FIELD(t, _ease);
    ENGINE_FIELD(t, _setLoop);
    ENGINE_FIELD(t, _loopsCount);
    ENGINE_FIELD(t, _loopType);
    ENGINE_FIELD(t, _onComplete);
    t.Operation("PlayTween", &ScaleTween::PlayTween);
    t.Operation("Reset", &ScaleTween::Reset);
    t.Operation("Stop", &ScaleTween::Stop);
    t.Operation("Pause", &ScaleTween::Pause);
}

} // namespace GameCore::Tweens
