#pragma once

#include "GameCore/events/GameEventListener.h"
#include "GameCore/variables/BoolVariable.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/flow/Arrow.h"
#include "missions/flow/GameEventITask.h"
#include "missions/flow/ITask.h"
#include "missions/rewards/RewardCount.h"
#include "missions/rewards/RewardCountRuntimeSet.h"

#include <memory>
#include <string>
#include <vector>

namespace QuestEngine {

/// The component base of tasks. A task's entity is active only while it runs:
/// inactive -> running (`StartTask`) -> confirmed (optional, once per run) -> completed (`CompleteTask`).
///
/// Every state change is told three ways, in this order: the code callback (the mission), the scene
/// event, the game event. Confirmation has no code callback.
class AMonoTask : public Engine::Component, public ITask {
public:
    [[nodiscard]] std::string ShortDescription() const override { return _shortDescription; }
    void SetShortDescription(std::string text) override { _shortDescription = std::move(text); }
    [[nodiscard]] std::string MainDescription() const override { return _mainDescription; }
    void SetMainDescription(std::string text) override { _mainDescription = std::move(text); }
    [[nodiscard]] Engine::Sprite* Icon() const override { return _icon.get(); }
    void SetIcon(Engine::Sprite* icon) override { _icon = icon; }
    /// True when `_rewards` holds at least one entry.
    [[nodiscard]] bool HaveRewards() const override;

    [[nodiscard]] TaskAction& OnTaskStartedSceneAction() override { return onTaskStartedSceneAction_; }
    [[nodiscard]] TaskAction& OnTaskProgressSceneAction() override { return onTaskProgressSceneAction_; }
    [[nodiscard]] TaskAction& OnTaskCompleteSceneAction() override { return onTaskCompleteSceneAction_; }

    /// Activates the entity, clears the confirmation and notifies the start. Concrete tasks extend it
    /// and call this first.
    void StartTask() override;
    /// Only on a running task (a second call is ignored): deactivates the entity, hides the arrow,
    /// hands out the rewards when there are any (the last-reward set gets this task's own entries,
    /// `_isMissionReward` becomes true, `_getReward` is raised), then notifies completion. The mission
    /// reacts to the code callback and may start its next task before the scene and game events fire.
    void CompleteTask() override;
    /// Notifies the confirmation once per run of the task; later calls are ignored.
    void ConfirmeTask() override;
    /// Ends a running task without completing it (its mission restarted): deactivates the entity and
    /// hides the arrow, with no notification.
    void StopTask();

    /// True from `StartTask` until `CompleteTask` or `StopTask`.
    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] bool taskConfirmed() const { return _taskConfirmed; }

    std::string _mainDescription;
    Engine::Ref<Engine::Sprite> _icon;
    std::string _shortDescription;
    std::vector<std::shared_ptr<RewardCount>> _rewards;
    SceneEventITask _onTaskStarted;
    SceneEventITask _onTaskProgress;
    SceneEventITask _onTaskComplete;
    SceneEventITask _onTaskConfirmed;
    Engine::Ref<RewardCountRuntimeSet> _lastReward;
    Engine::Ref<GameCore::BoolVariable> _isMissionReward;
    Engine::Ref<GameEventITask> _onTaskStartedGameEvent;
    Engine::Ref<GameEventITask> _onTaskProgressGameEvent;
    Engine::Ref<GameEventITask> _onTaskCompleteGameEvent;
    Engine::Ref<GameEventITask> _onTaskConfirmedGameEvent;
    Engine::Ref<GameCore::GameEvent> _getReward;
    bool debug = false;

    static void Describe(Engine::TypeBuilder<AMonoTask>& t);

protected:
    /// Notifies progress; concrete tasks call it when their count changes.
    virtual void ForwardProgress();

    Engine::Ref<Arrow> _arrow;

private:
    void HandOutRewards();
    // Raises a game event with this task; a missing one is logged, since every task needs its four.
    void RaiseGameEvent(const Engine::Ref<GameEventITask>& event, const char* field);

    TaskAction onTaskStartedSceneAction_;
    TaskAction onTaskProgressSceneAction_;
    TaskAction onTaskCompleteSceneAction_;
    bool _taskConfirmed = false;
    bool running_ = false;
};

} // namespace QuestEngine
