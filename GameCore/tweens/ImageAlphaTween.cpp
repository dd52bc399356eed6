/*
 * Runs an alpha fade on a graphic or a canvas group and raises an event when it completes.
 * PlayTween puts the start alpha on the targets, then either restarts the stored tween or has
 * MakeTween build one. OnEnable fills in a missing graphic before it may play, and OnDisable ends
 * the run.
 */
#include "GameCore/tweens/ImageAlphaTween.h"

#include "engine/log/Log.h"
#include "engine/tween/UITweens.h"

namespace GameCore::Tweens {

void ImageAlphaTween::OnEnable() {
    // An assigned graphic is kept; the lookup only fills an empty reference.
    if (!_graphics) _graphics = GetComponent<Engine::Graphic>();
    if (_tweenOnEnable) PlayTween();
}

void ImageAlphaTween::OnDisable() {
    tween_.Kill(true);
}

void ImageAlphaTween::PlayTween() {
    Engine::Graphic* graphic = _graphics.get();
    Engine::CanvasGroup* group = _overrideCanvasGroup.get();
    if (graphic) graphic->SetAlpha(_startAlpha);
    if (group) group->SetAlpha(_startAlpha);
    if (!graphic && !group) {
        Engine::Log::Warning(
            "ImageAlphaTween on " + name() + " has neither a graphic nor a canvas group to fade.", this);
        return;
    }
    // A completed or killed tween is dead for good; a live one replays from its start.
    if (tween_.IsActive())
        tween_.Restart();
    else
        tween_ = MakeTween();
}

Engine::Tween ImageAlphaTween::MakeTween() {
    Engine::CanvasGroup* group = _overrideCanvasGroup.get();
    // The group wins when both are set, and the graphic then stays at the start alpha.
    // Dereferencing the graphic relies on PlayTween having returned early when both are missing.
    Engine::Tween tween = group ? Engine::Tweens::Fade(*group, _endAlpha, _duration)
                                : Engine::Tweens::Fade(*_graphics.get(), _endAlpha, _duration);
    // The callback holds a reference, not a bare this, so a completion after the component is gone
    // invokes nothing.
    tween.SetEase(_ease).OnComplete([self = Engine::Ref<ImageAlphaTween>(this)] {
        if (ImageAlphaTween* alive = self.get()) alive->_onComplete.Invoke();
    });
    if (_setLoop) tween.SetLoops(_loopsCount, _loopType);
    return tween;
}

void ImageAlphaTween::Describe(Engine::TypeBuilder<ImageAlphaTween>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _graphics);
    ENGINE_FIELD(t, _tweenOnEnable);
    ENGINE_FIELD(t, _startAlpha);
    ENGINE_FIELD(t, _endAlpha);
    ENGINE_FIELD(t, _duration);
    ENGINE_FIELD(t, _ease);
    ENGINE_FIELD(t, _setLoop);
    ENGINE_FIELD(t, _loopsCount);
    ENGINE_FIELD(t, _loopType);
    ENGINE_FIELD(t, _overrideCanvasGroup);
    ENGINE_FIELD(t, _onComplete);
    t.Operation("PlayTween", &ImageAlphaTween::PlayTween);
}

} // namespace GameCore::Tweens
