#pragma once

#include "GameCore/references/RandomStack.h"
#include "missions/flow/AMission.h"

#include <memory>
#include <vector>

namespace QuestEngine {

/// A mission that runs one task drawn from its tasks (a bag draw: each task once per cycle, never the
/// same twice in a row) and completes as soon as that task completes. The running task is the one
/// `ConfirmTask()` confirms; the mission completes once per start and starts no further task.
class SideMission : public AMission {
public:
    /// Draws a task, starts it and announces the start.
    void StartMission() override;
    /// Completes the mission the first time it is called after a start; nothing more.
    void StartNextTask() override;

    static void Describe(Engine::TypeBuilder<SideMission>& t);

protected:
    void Awake() override;
    /// Progress, then completion at once (also after a rewarding task).
    void OnTaskCompleted(ITask* task) override;

private:
    std::unique_ptr<GameCore::RandomStack<Engine::Ref<AMonoTask>>> _randomStackTasks; // over `_tasks`
    bool completed_ = false; // this run has completed
};

} // namespace QuestEngine
