#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/tweens/IPorgressor.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace QuestEngine {

/// Drains the mission box's progress display when experience is rewarded: from full to empty in one
/// step per point, the whole drain taking about `_duration` seconds whatever the count.
class MissionMiniBoxExperianceAnimation : public Engine::Component {
public:
    /// Starts the drain for `count` points (a drain still running is dropped first). With 0 points (or
    /// fewer) the display is set full and `onComplete` is raised a frame later, with no steps.
    void OnGetRewardExperienceCount(int count);

    Engine::Ref<Engine::Entity> _progressHolder;
    float _duration = 3.0f; ///< seconds
    GameCore::SceneEventVoid onStartStep;
    GameCore::SceneEventVoid onEndStep;
    GameCore::SceneEventVoid onComplete;

    static void Describe(Engine::TypeBuilder<MissionMiniBoxExperianceAnimation>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Drain(int count);
    [[nodiscard]] GameCore::IPorgressor* Progress();

    Engine::Ref<GameCore::IPorgressor> _progress; // taken from the holder when created
    Engine::RoutineHandle drain_;
    Engine::Tween step_;
};

} // namespace QuestEngine
