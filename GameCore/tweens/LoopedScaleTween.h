#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace GameCore::Tweens {

/// Pulses the local scale between `from` and `to` forever (yoyo), `_duration` seconds each way,
/// from every enable on. Disabling pauses the pulse; the next enable starts it again from `from`.
class LoopedScaleTween : public Engine::Component {
public:
    Engine::Vector3 from = Engine::Vector3(1, 1, 1);
    Engine::Vector3 to = Engine::Vector3(1.2f, 1.2f, 1.2f);
    float _duration = 0.25f; // seconds one way
    Engine::Ease _ease = Engine::Ease::Linear;

    /// The stored tween, empty before the first enable.
    [[nodiscard]] const Engine::Tween& scaleTween() const { return scaleTween_; }

    static void Describe(Engine::TypeBuilder<LoopedScaleTween>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween scaleTween_;
};

} // namespace GameCore::Tweens
