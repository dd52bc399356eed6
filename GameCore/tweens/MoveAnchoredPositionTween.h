#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace GameCore::Tweens {

/// Moves a UI rect from `_start` to `_end` (anchored positions, canvas pixels) over `_duration`
/// seconds, in whole pixels when `_useSnapping`. Each run starts again from `_start` with a new
/// tween; a run still in progress is dropped without completing.
class MoveAnchoredPositionTween : public Engine::Component {
public:
    /// Puts the rect at `_start` and moves it to `_end`.
    void PlayTween();

    /// An empty `_rectTransform` becomes the rect of this entity.
    void OnValidate() override;

    Engine::Ref<Engine::RectTransform> _rectTransform;
    bool _tweenOnEnable = false;
    Engine::Vector2 _start = Engine::Vector2(0, 0);
    Engine::Vector2 _end = Engine::Vector2(1, 1);
    float _duration = 0; // seconds
    bool _useSnapping = false;
    Engine::Ease _ease = Engine::Ease::Linear;
    SceneEventVoid _onComplete;

    static void Describe(Engine::TypeBuilder<MoveAnchoredPositionTween>& t);

protected:
    void OnEnable() override;

private:
    Engine::Tween tween_;
};

} // namespace GameCore::Tweens
