#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace QuestEngine {

/// Pops the HUD box in (scale 0 -> 1) at every enable and out on request, over `_duration` seconds.
/// A new animation drops one still running without completing it.
class MissionMiniBoxTweenAimation : public Engine::Component {
public:
    /// Scale 0 -> 1, then `_onOpenComplete`.
    void OpenAnimation();
    /// Scale 1 -> 0, then `_onCloseComplete`.
    void CloseAnimation();

    float _duration = 0.4f; // seconds
    Engine::Ease _ease = Engine::Ease::Linear;
    GameCore::SceneEventVoid _onOpenComplete;
    GameCore::SceneEventVoid _onCloseComplete;

    static void Describe(Engine::TypeBuilder<MissionMiniBoxTweenAimation>& t);

protected:
    void OnEnable() override;

private:
    void Animate(float from, float to, GameCore::SceneEventVoid MissionMiniBoxTweenAimation::*done);

    Engine::Tween tween_;
};

} // namespace QuestEngine
