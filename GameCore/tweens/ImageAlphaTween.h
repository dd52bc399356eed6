#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace GameCore::Tweens {

/// Fades a UI graphic (or, when `_overrideCanvasGroup` is set, that canvas group) from `_startAlpha`
/// to `_endAlpha`. It keeps one tween: a later run restarts it while it lives and makes a new one
/// once it has completed or was killed, so every run animates. Disabling completes the running fade.
class ImageAlphaTween : public Engine::Component {
public:
    /// Sets the start alpha (on the graphic, and on the canvas group when one is set) and runs the fade.
    void PlayTween();

    Engine::Ref<Engine::Graphic> _graphics;
    bool _tweenOnEnable = false;
    float _startAlpha = 1;
    float _endAlpha = 0;
    float _duration = 0; // seconds
    Engine::Ease _ease = Engine::Ease::Linear;
    bool _setLoop = false;
    int _loopsCount = 0; // -1: forever
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    Engine::Ref<Engine::CanvasGroup> _overrideCanvasGroup;
    SceneEventVoid _onComplete;

    /// The stored tween, empty before the first run.
    [[nodiscard]] const Engine::Tween& tween() const { return tween_; }

    static void Describe(Engine::TypeBuilder<ImageAlphaTween>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween MakeTween();

    Engine::Tween tween_;
};

} // namespace GameCore::Tweens
