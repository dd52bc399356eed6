#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace GameCore {

/// Opens and closes a pop-up with a springy scale while its backdrop `_back` fades in and out.
///
/// Open: backdrop shown, `_onOpenStart`; scale 0 -> 1 and backdrop alpha -> `_maxFadeAlphaValue`
/// over `_duration` with `_easeOpen`; then `_onOpenComplete`. Close: `_onCloseStart`; scale 1 -> 0 and
/// backdrop alpha -> 0 with `_easeClose`; then the backdrop is hidden and `_onCloseComplete`. Opening
/// while a close runs (or the reverse) drops the running animation without completing it, so its end
/// events never fire and a late close never hides a pop-up opened meanwhile.
class PopupAnimationTween : public Engine::Component {
public:
    void Open();
    void Close();

    /// True while an open or close animation runs.
    [[nodiscard]] bool IsAnimating() const { return sequence_.IsPlaying(); }

    Engine::Ref<Engine::Image> _back;
    float _maxFadeAlphaValue = 0.5f;
    float _duration = 0.4f; // seconds
    Engine::Ease _easeOpen = Engine::Ease::OutBack;
    Engine::Ease _easeClose = Engine::Ease::InBack;
    SceneEventVoid _onOpenStart;
    SceneEventVoid _onOpenComplete;
    SceneEventVoid _onCloseStart;
    SceneEventVoid _onCloseComplete;

    static void Describe(Engine::TypeBuilder<PopupAnimationTween>& t);

private:
    // A sequence of the scale and (with a backdrop) the backdrop's fade, bound to this component.
    Engine::Sequence Animate(float scale, float backAlpha, Engine::Ease ease);

    Engine::Sequence sequence_;
};

} // namespace GameCore
