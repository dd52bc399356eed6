/*
 * Slides the component's own rect to a position that is either read from a target reference or
 * passed in. Awake finds the rect, and the PlayTween without arguments feeds the other overload,
 * where the tween is made and stored. That stored tween is what lets a new run replace the
 * previous one.
 */
#include "GameCore/tweens/MoveAnchoredPositionToTargetTween.h"

#include "engine/log/Log.h"
#include "engine/tween/UITweens.h"

namespace GameCore::Tweens {

void MoveAnchoredPositionToTargetTween::Awake() {
    // The cast gives null on an entity with a plain transform; PlayTween then warns and returns.
    rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
}

void MoveAnchoredPositionToTargetTween::OnEnable() {
    if (_tweenOnEnable) PlayTween();
}

void MoveAnchoredPositionToTargetTween::PlayTween() {
    // The target is read once, at the start: if it moves during the run, the destination stays the
    // same.
    PlayTween(_target.anchoredPosition());
}

void MoveAnchoredPositionToTargetTween::PlayTween(Engine::Vector2 anchoredPosition) {
    Engine::RectTransform* rect = rectTransform.get();
    if (!rect) {
        Engine::Log::Warning("MoveAnchoredPositionToTargetTween on " + name() +
                                 " needs a rect transform on its entity; nothing moves.",
                             this);
        return;
    }
    // Dropping the old tween first keeps two tweens from driving the same rect.
    tween_.Kill();
    tween_ = Engine::Tweens::AnchorPos(*rect, anchoredPosition, _duration, false);
    tween_.SetEase(_ease).OnComplete([self = Engine::Ref<MoveAnchoredPositionToTargetTween>(this)] {
        if (auto* alive = self.get()) alive->_onComplete.Invoke();
    });
}

void MoveAnchoredPositionToTargetTween::Describe(Engine::TypeBuilder<MoveAnchoredPositionToTargetTween>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _tweenOnEnable);
    ENGINE_FIELD(t, _target);
    ENGINE_FIELD(t, _duration);
    ENGINE_FIELD(t, _ease);
    ENGINE_FIELD(t, _onComplete);
    // The cast selects the overload without arguments, since the bare name would be ambiguous.
    t.Operation("PlayTween", static_cast<void (MoveAnchoredPositionToTargetTween::*)()>(
                                 &MoveAnchoredPositionToTargetTween::PlayTween));
    t.Operation<Engine::Vector2>("PlayTween", &MoveAnchoredPositionToTargetTween::PlayTween);
}

} // namespace GameCore::Tweens
