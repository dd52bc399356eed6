/*
 * Scales the box through one shared tween: enabling the component opens it, and both directions go
 * through Animate, which raises the matching event when its tween finishes.
 */
#include "missions/hud/MissionMiniBoxTweenAimation.h"

#include "engine/tween/Tweens.h"

namespace QuestEngine {

void MissionMiniBoxTweenAimation::OnEnable() {
    OpenAnimation();
}

void MissionMiniBoxTweenAimation::OpenAnimation() {
    Animate(0, 1, &MissionMiniBoxTweenAimation::_onOpenComplete);
}

void MissionMiniBoxTweenAimation::CloseAnimation() {
    Animate(1, 0, &MissionMiniBoxTweenAimation::_onCloseComplete);
}

void MissionMiniBoxTweenAimation::Animate(float from, float to,
                                          GameCore::SceneEventVoid MissionMiniBoxTweenAimation::*done) {
    // The old tween goes first, or two tweens would write the same scale.
    tween_.Kill();
    // The start is set, not continued: a close requested at scale 0.5 jumps to 1 and shrinks from
    // there.
    transform().SetLocalScale(Engine::Vector3::one() * from);
    tween_ = Engine::Tweens::Scale(transform(), to, _duration);
    // The callback holds a Ref because the component may be destroyed before the tween ends.
    tween_.SetEase(_ease).OnComplete([self = Engine::Ref<MissionMiniBoxTweenAimation>(this), done] {
        if (MissionMiniBoxTweenAimation* alive = self.get()) (alive->*done).Invoke();
    });
}

void MissionMiniBoxTweenAimation::Describe(Engine::TypeBuilder<MissionMiniBoxTweenAimation>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _duration);
    ENGINE_FIELD(t, _ease);
    ENGINE_FIELD(t, _onOpenComplete);
    ENGINE_FIELD(t, _onCloseComplete);
    t.Operation("OpenAnimation", &MissionMiniBoxTweenAimation::OpenAnimation);
    t.Operation("CloseAnimation", &MissionMiniBoxTweenAimation::CloseAnimation);
}

} // namespace QuestEngine
