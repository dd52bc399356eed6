#include "GameCore/tweens/LoopedScaleTween.h"

#include "engine/tween/Tweens.h"

namespace GameCore::Tweens {

void LoopedScaleTween::OnEnable() {
    transform().SetLocalScale(from);
    // A live tween replays from `from`; one killed meanwhile (by a kill of every tween of the
    // transform) is made again.
    if (scaleTween_.IsActive()) {
        scaleTween_.Restart();
        return;
    }
    scaleTween_ = Engine::Tweens::Scale(transform(), to, _duration);
    scaleTween_.SetEase(_ease).SetLoops(-1, Engine::LoopType::Yoyo);
}

void LoopedScaleTween::OnDisable() {
    scaleTween_.Pause();
}

void LoopedScaleTween::Describe(Engine::TypeBuilder<LoopedScaleTween>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, from);
    ENGINE_FIELD(t, to);
    ENGINE_FIELD(t, _duration);
    ENGINE_FIELD(t, _ease);
}

} // namespace GameCore::Tweens
