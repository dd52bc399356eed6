#include "missions/controllers/SideMission.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

void SideMission::Awake() {
    _randomStackTasks = std::make_unique<GameCore::RandomStack<Engine::Ref<AMonoTask>>>(_tasks);
}

void SideMission::StartMission() {
    if (!_randomStackTasks) Awake();
    BeginRun();
    completed_ = false;
    const std::optional<Engine::Ref<AMonoTask>> drawn =
        _tasks.empty() ? std::nullopt : _randomStackTasks->Get();
    AMonoTask* task = drawn ? drawn->get() : nullptr;
    if (!task) {
        currentTaskIndex = static_cast<int>(_tasks.size());
        Engine::Log::Error(
            err("Side mission ") + mb(name()) +
                err(" has no task to draw (none authored, or the drawn one is gone); it does not start."),
            this);
        return;
    }
    const auto at = std::find(_tasks.begin(), _tasks.end(), *drawn);
    currentTaskIndex = static_cast<int>(at - _tasks.begin());
    if (debug) Engine::Log::Info(mb(name()) + " " + a("StartMission") + " draws " + task->name(), this);
    StartTask(task);
    OnMissionStarted();
}

void SideMission::StartNextTask() {
    if (completed_) return;
    completed_ = true;
    currentTaskIndex = static_cast<int>(_tasks.size()); // nothing left to confirm
    CompleteMision();
}

void SideMission::OnTaskCompleted(ITask* task) {
    // Completes at once, also after a rewarding task: the mission never holds for Continue(). A
    // Continue() wired to the task's completion arrives after the system has chosen again, and must
    // not reach a mission it was never meant for.
    EndTask(task);
    StartNextTask();
}

void SideMission::Describe(Engine::TypeBuilder<SideMission>& t) {
    t.Base<AMission>();
}

} // namespace QuestEngine
