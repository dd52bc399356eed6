#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/flow/AMonoTask.h"
#include "missions/flow/GameEventIMission.h"
#include "missions/flow/IMission.h"
#include "missions/requirements/ARequirement.h"

#include <vector>

namespace QuestEngine {

/// The component base of missions: runs its tasks one at a time in `_tasks` order.
///
/// Idle until `StartMission`; then `currentTaskIndex` points at the running task. After a task without
/// rewards the next one starts at once; after a rewarding task the mission waits, and only a
/// `Continue()` while it waits goes on. It completes when the index passes the last task, and can be
/// started again (every start begins at the first task). Notifications: the code callback (the
/// controller) first, then the scene event.
class AMission : public Engine::Component, public IMission {
public:
    [[nodiscard]] MissionAction& OnMissionStartedSceneAction() override {
        return onMissionStartedSceneAction_;
    }
    [[nodiscard]] MissionAction& OnMissionProgressSceneAction() override {
        return onMissionProgressSceneAction_;
    }
    [[nodiscard]] MissionAction& OnMissionCompleteSceneAction() override {
        return onMissionCompleteSceneAction_;
    }

    [[nodiscard]] std::vector<ITask*> Tasks() const override;
    [[nodiscard]] std::vector<IRequirement*> Requirements() const override;
    /// True when no requirement is authored or every one holds.
    [[nodiscard]] bool isSatisfiedRequirements() const override;
    /// Starts the next task, only while a rewarding task holds the mission; ignored otherwise.
    void Continue() override;
    /// Confirms the task at the current index; nothing past the last task.
    void ConfirmTask() override;
    /// Announces completion: the code callback, then `_onMissionComplete`.
    void CompleteMision() override;
    /// Begins at the first task. A task of an earlier run still running is stopped first, so that it
    /// cannot move this run on. A mission without tasks logs an error and does not start.
    void StartMission() override;
    /// Moves the index on and starts that task, or completes the mission after the last one.
    void StartNextTask() override;

    /// The index in `_tasks` of the running task (the number of tasks once completed).
    [[nodiscard]] int taskIndex() const { return currentTaskIndex; }
    /// True while a rewarding task holds the mission until `Continue()`.
    [[nodiscard]] bool waitingForContinue() const { return waitingForContinue_; }

    /// `_tasks` from the entity and all its descendants when its length differs from the number of
    /// children; `_requirements` from the mission's own entity when its length differs from theirs.
    void OnValidate() override;

    std::vector<Engine::Ref<AMonoTask>> _tasks;
    std::vector<Engine::Ref<ARequirement>> _requirements;
    SceneEventIMission _onMissionStarted;
    SceneEventIMission _onMissionProgress;
    SceneEventIMission _onMissionComplete;
    bool debug = false;

    static void Describe(Engine::TypeBuilder<AMission>& t);

protected:
    /// The code callback of the running task's completion.
    virtual void OnTaskCompleted(ITask* task);
    /// Listens to the task's completion (once), then starts it.
    void StartTask(ITask* task);
    /// Readies a new run: stops a task of an earlier run that still runs, so that it cannot move this
    /// run on, drops any hold for `Continue()` and points at the first task.
    void BeginRun();
    /// Stops listening to the completed task and announces progress; what follows is the caller's.
    void EndTask(ITask* task);
    void OnMissionStarted();
    void OnMissionProgress();

    int currentTaskIndex = 0;

private:
    void OnMissionComplete();
    void StopRunningTask();

    MissionAction onMissionStartedSceneAction_;
    MissionAction onMissionProgressSceneAction_;
    MissionAction onMissionCompleteSceneAction_;
    Engine::Ref<ITask> runningTask_;   // started by this mission and not yet reported complete
    Engine::Connection taskCompleted_; // to the running task's completion
    bool waitingForContinue_ = false;
};

} // namespace QuestEngine
