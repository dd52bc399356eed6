#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/references/RectTransformReference.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace GameCore::Tweens {

/// Moves its own UI rect to the anchored position of `_target` (or to a given one) over `_duration`
/// seconds. Each run makes a new tween; a run still in progress is dropped without completing, so
/// `_onComplete` tells only of the move that arrived.
class MoveAnchoredPositionToTargetTween : public Engine::Component {
public:
    /// Moves to the target's anchored position.
    void PlayTween();
    /// Moves to `anchoredPosition` (canvas pixels).
    void PlayTween(Engine::Vector2 anchoredPosition);

    bool _tweenOnEnable = false;
    RectTransformReference _target;
    float _duration = 1; // seconds
    Engine::Ease _ease = Engine::Ease::Linear;
    SceneEventVoid _onComplete;

    static void Describe(Engine::TypeBuilder<MoveAnchoredPositionToTargetTween>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::RectTransform> rectTransform; // the own rect, taken when created
    Engine::Tween tween_;
};

} // namespace GameCore::Tweens
