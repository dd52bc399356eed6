/*
 * Moves a rect from a fixed start to a fixed end position and raises an event on arrival. OnEnable
 * first makes sure a rect is known, then plays if asked to; every run replaces the stored tween.
 */
#include "GameCore/tweens/MoveAnchoredPositionTween.h"

#include "engine/log/Log.h"
#include "engine/tween/UITweens.h"

namespace GameCore::Tweens {

void MoveAnchoredPositionTween::OnValidate() {
    // Falls back to the entity's own rect and leaves an assigned one alone; it stays empty if the
    // transform is not a rect transform.
    if (!_rectTransform) _rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
}

void MoveAnchoredPositionTween::OnEnable() {
    OnValidate();
    if (_tweenOnEnable) PlayTween();
}

void MoveAnchoredPositionTween::PlayTween() {
    Engine::RectTransform* rect = _rectTransform.get();
    if (!rect) {
        Engine::Log::Warning("MoveAnchoredPositionTween on " + name() + " has no rect transform to move.",
                             this);
        return;
    }
    tween_.Kill();
    // AnchorPos is given only the end, so the rect must stand at the start before the tween is
    // made.
    rect->SetAnchoredPosition(_start);
    tween_ = Engine::Tweens::AnchorPos(*rect, _end, _duration, _useSnapping);
    tween_.SetEase(_ease).OnComplete([self = Engine::Ref<MoveAnchoredPositionTween>(this)] {
        if (auto* alive = self.get()) alive->_onComplete.Invoke();
    });
}

void MoveAnchoredPositionTween::Describe(Engine::TypeBuilder<MoveAnchoredPositionTween>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _rectTransform);
    ENGINE_FIELD(t, _tweenOnEnable);
    ENGINE_FIELD(t, _start);
    ENGINE_FIELD(t, _end);
    ENGINE_FIELD(t, _duration);
    ENGINE_FIELD(t, _useSnapping);
    ENGINE_FIELD(t, _ease);
    ENGINE_FIELD(t, _onComplete);
    t.Operation("PlayTween", &MoveAnchoredPositionTween::PlayTween);
}

} // namespace GameCore::Tweens
