/*
 * Plays the two opposite animations of a pop-up through one stored sequence. `Open` and `Close`
 * each kill the running sequence, fire their start event, set the scale they start from and let
 * `Animate` build the replacement. The end event hangs on the callback added to that new sequence.
 */
#include "GameCore/tweens/PopupAnimationTween.h"

#include "engine/tween/UITweens.h"

namespace GameCore {

void PopupAnimationTween::Open() {
    sequence_.Kill();
    if (Engine::Image* back = _back.get()) back->entity().SetActive(true);
    _onOpenStart.Invoke();
    // The scale jumps to its starting value even when a close was halfway; the backdrop's alpha is
    // not reset and fades on from where it stands.
    transform().SetLocalScale(Engine::Vector3::zero());
    sequence_ = Animate(1, _maxFadeAlphaValue, _easeOpen);
    sequence_.OnComplete([self = Engine::Ref<PopupAnimationTween>(this)] {
        if (PopupAnimationTween* alive = self.get()) alive->_onOpenComplete.Invoke();
    });
}

void PopupAnimationTween::Close() {
    sequence_.Kill();
    _onCloseStart.Invoke();
    transform().SetLocalScale(Engine::Vector3::one());
    sequence_ = Animate(0, 0, _easeClose);
    sequence_.OnComplete([self = Engine::Ref<PopupAnimationTween>(this)] {
        PopupAnimationTween* alive = self.get();
        if (!alive) return;
        // Hiding waits for the end of the sequence, since an earlier deactivation would cut the
        // fade short.
        if (Engine::Image* back = alive->_back.get()) back->entity().SetActive(false);
        alive->_onCloseComplete.Invoke();
    });
}

Engine::Sequence PopupAnimationTween::Animate(float scale, float backAlpha, Engine::Ease ease) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    Engine::Tween scaling = Engine::Tweens::Scale(transform(), scale, _duration);
    scaling.SetEase(ease);
    sequence.Append(scaling);
    if (Engine::Image* back = _back.get()) {
        Engine::Tween fade = Engine::Tweens::Fade(*back, backAlpha, _duration);
        fade.SetEase(ease);
        // `Join` runs the fade alongside the scale appended above, so the whole sequence lasts
        // `_duration` (0.4 s by default) and not twice that.
        sequence.Join(fade);
    }
    sequence.SetTarget(this);
    return sequence;
}

void PopupAnimationTween::Describe(Engine::TypeBuilder<PopupAnimationTween>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _back);
    ENGINE_FIELD(t, _maxFadeAlphaValue);
    ENGINE_FIELD(t, _duration);
    ENGINE_FIELD(t, _easeOpen);
    ENGINE_FIELD(t, _easeClose);
    ENGINE_FIELD(t, _onOpenStart);
    ENGINE_FIELD(t, _onOpenComplete);
    ENGINE_FIELD(t, _onCloseStart);
    ENGINE_FIELD(t, _onCloseComplete);
    t.Operation("Open", &PopupAnimationTween::Open);
    t.Operation("Close", &PopupAnimationTween::Close);
}

} // namespace GameCore
