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
    // A task of an earlier run still running is stopped, so that it cannot complete this run.
    if (AMonoTask* earlier = drawn_.get(); earlier && earlier->running()) earlier->StopTask();
    drawn_.Reset();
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
    drawn_ = task;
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
    // The base unregisters, announces progress and, for a task without rewards, moves on, which here
    // completes the mission; a rewarding task would wait for Continue(), so it completes now instead.
    AMission::OnTaskCompleted(task);
    StartNextTask();
}

void SideMission::Describe(Engine::TypeBuilder<SideMission>& t) {
    t.Base<AMission>();
}

} // namespace QuestEngine
