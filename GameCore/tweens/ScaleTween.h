#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace GameCore::Tweens {

/// Scales its transform from `_startScale` to `_endScale` over `_duration` seconds. It keeps one
/// tween: a later run restarts it while it lives and makes a new one once it has completed or was
/// killed, so every run animates. Disabling completes the running scale.
class ScaleTween : public Engine::Component {
public:
    /// Resets to `_startScale` and runs the scale.
    void PlayTween();
    /// Puts the local scale back to `_startScale`.
    void Reset();
    /// Kills every tween of the transform, completing them first, then resets.
    void Stop();
    /// Pauses the stored tween; the next run starts it again from the start.
    void Pause();

    bool _tweenOnEnable = false;
    Engine::Vector3 _startScale = Engine::Vector3(0, 0, 0);
    Engine::Vector3 _endScale = Engine::Vector3(1, 1, 1);
    float _duration = 1; // seconds
    Engine::Ease _ease = Engine::Ease::Linear;
    bool _setLoop = false;
    int _loopsCount = 0; // -1: forever
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    SceneEventVoid _onComplete;

    /// The stored tween, empty before the first run.
    [[nodiscard]] const Engine::Tween& tween() const { return tween_; }

    static void Describe(Engine::TypeBuilder<ScaleTween>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween tween_;
};

} // namespace GameCore::Tweens
