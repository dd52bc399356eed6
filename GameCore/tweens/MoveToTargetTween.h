#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/references/TransformReference.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace GameCore::Tweens {

/// Moves its transform to the world position of `_target` (or to a given one) over `_duration`
/// seconds. Each run makes a new tween; a run still in progress is dropped without completing.
class MoveToTargetTween : public Engine::Component {
public:
    /// Moves to the target's world position.
    void PlayTween();
    /// Moves to `position` (world units); logs the call.
    void PlayTween(Engine::Vector3 position);

    bool _tweenOnEnable = false;
    TransformReference _target;
    float _duration = 1; // seconds
    Engine::Ease _ease = Engine::Ease::Linear;
    SceneEventVoid _onComplete;

    static void Describe(Engine::TypeBuilder<MoveToTargetTween>& t);

protected:
    void OnEnable() override;

private:
    Engine::Tween tween_;
};

} // namespace GameCore::Tweens
