/*
 * Drives a mission through its tasks by listening to one task at a time. StartTask connects to a
 * task and starts it; the task's completion comes back through OnTaskCompleted, which either moves
 * the index on or holds the mission until Continue. The index, the running task, its connection
 * and the hold flag together form the state of a run, and BeginRun resets them before each start.
 * Each mission notification goes to the trace sink if one is set, then to the code callback, then
 * to the scene event.
 */
#include "missions/flow/AMission.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "GameCore/tools/GameTrace.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

// Dead references are skipped, so positions here can differ from those in `_tasks`, which
// `currentTaskIndex` refers to.
std::vector<ITask*> AMission::Tasks() const {
    std::vector<ITask*> tasks;
    for (const Engine::Ref<AMonoTask>& task : _tasks)
        if (AMonoTask* live = task.get()) tasks.push_back(live);
    return tasks;
}

std::vector<IRequirement*> AMission::Requirements() const {
    std::vector<IRequirement*> requirements;
    for (const Engine::Ref<ARequirement>& requirement : _requirements)
        if (ARequirement* live = requirement.get()) requirements.push_back(live);
    return requirements;
}

bool AMission::isSatisfiedRequirements() const {
    // Stops at the first requirement that fails. A dead reference is left out by Requirements()
    // and so does not block the mission.
    for (IRequirement* requirement : Requirements())
        if (!requirement->isSatisfied()) return false;
    return true;
}

void AMission::Continue() {
    if (!waitingForContinue_) {
        if (debug)
            Engine::Log::Info(
                mb(name()) + " " + a("Continue") + " ignored: no rewarding task holds the mission", this);
        return;
    }
    // Cleared before the next task starts: that task may complete inside the call and set the hold
    // again, and clearing afterwards would lose it.
    waitingForContinue_ = false;
    StartNextTask();
}

void AMission::ConfirmTask() {
    // Once the mission has completed, the index equals the number of tasks and the call does
    // nothing.
    if (currentTaskIndex < 0 || currentTaskIndex >= static_cast<int>(_tasks.size())) return;
    if (AMonoTask* task = _tasks[static_cast<size_t>(currentTaskIndex)].get()) task->ConfirmeTask();
}

void AMission::CompleteMision() {
    OnMissionComplete();
}

void AMission::StartMission() {
    // Runs before the check below, so an earlier run is stopped even when this one cannot start.
    BeginRun();
    // The empty test comes first because front() on an empty vector is undefined.
    if (_tasks.empty() || !_tasks.front()) {
        Engine::Log::Error(err("Mission ") + mb(name()) +
                               err(" has no first task; it cannot start. Give it ") + a("AMonoTask") +
                               err(" children."),
                           this);
        return;
    }
    if (debug) Engine::Log::Info(mb(name()) + " " + a("StartMission"), this);
    StartTask(_tasks.front().get());
    OnMissionStarted();
}

void AMission::StartNextTask() {
    ++currentTaskIndex;
    if (currentTaskIndex < static_cast<int>(_tasks.size())) {
        AMonoTask* task = _tasks[static_cast<size_t>(currentTaskIndex)].get();
        // A task that is gone is not skipped: the index stays on it and completion is not
        // announced.
        if (!task) {
            Engine::Log::Error(err("Mission ") + mb(name()) + err(" lost its task ") +
                                   std::to_string(currentTaskIndex) + err("; the mission stops here."),
                               this);
            return;
        }
        StartTask(task);
    } else {
        CompleteMision();
    }
}

void AMission::OnTaskCompleted(ITask* task) {
    EndTask(task);
    // With three tasks of which the second has rewards, the index goes from 0 to 1 and stays there
    // until Continue(); then it reaches 2, and at 3 the mission completes.
    if (!task->HaveRewards())
        StartNextTask();
    else
        waitingForContinue_ = true;
}

void AMission::BeginRun() {
    StopRunningTask();
    waitingForContinue_ = false;
    currentTaskIndex = 0;
}

void AMission::EndTask(ITask* task) {
    taskCompleted_.Reset();
    // Clears the reference only if it still names this task, so a different running task is not
    // forgotten.
    if (runningTask_.get() == task) runningTask_.Reset();
    OnMissionProgress();
}

void AMission::StartTask(ITask* task) {
    // Replacing the connection keeps one registration when a task is started again before it completed.
    taskCompleted_ = task->OnTaskCompleteSceneAction().Connect(this, &AMission::OnTaskCompleted);
    // The connection and this reference are both set before the task starts, because a task may
    // complete inside StartTask() and EndTask must then find them.
    runningTask_ = task;
    task->StartTask();
}

void AMission::OnMissionStarted() {
    if (GameCore::ITraceSink* trace = GameCore::GameTrace::sink) trace->StateChanged(*this, "started");
    onMissionStartedSceneAction_.Invoke(this);
    _onMissionStarted.Invoke(this);
}

void AMission::OnMissionProgress() {
    if (GameCore::ITraceSink* trace = GameCore::GameTrace::sink) trace->StateChanged(*this, "progress");
    onMissionProgressSceneAction_.Invoke(this);
    _onMissionProgress.Invoke(this);
}

void AMission::OnMissionComplete() {
    if (debug) Engine::Log::Info(mb(name()) + " " + a("CompleteMision"), this);
    if (GameCore::ITraceSink* trace = GameCore::GameTrace::sink) trace->StateChanged(*this, "complete");
    onMissionCompleteSceneAction_.Invoke(this);
    _onMissionComplete.Invoke(this);
}

void AMission::StopRunningTask() {
    ITask* task = runningTask_.get();
    // Both members are reset before the task is stopped, so nothing the stop sets off can reach
    // this mission as a completion.
    runningTask_.Reset();
    taskCompleted_.Reset();
    if (!task) return;
    // StopTask belongs to AMonoTask, not to the ITask held here, hence the cast.
    if (auto* monoTask = dynamic_cast<AMonoTask*>(task)) monoTask->StopTask();
}

void AMission::OnValidate() {
    // A list whose length matches is kept as it is, so an order set by hand survives; adding a
    // fourth child to three rebuilds it.
    if (_tasks.empty() || _tasks.size() != entity().childCount()) {
        _tasks.clear();
        for (AMonoTask* task : entity().GetComponentsInChildren<AMonoTask>(true))
            _tasks.emplace_back(task);
    }
    const std::vector<ARequirement*> own = entity().GetComponents<ARequirement>();
    if (_requirements.empty() || _requirements.size() != own.size()) {
        _requirements.clear();
        for (ARequirement* requirement : own)
            _requirements.emplace_back(requirement);
    }
}

void AMission::Describe(Engine::TypeBuilder<AMission>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _tasks);
    ENGINE_FIELD(t, _requirements);
    ENGINE_FIELD(t, _onMissionStarted);
    ENGINE_FIELD(t, _onMissionProgress);
    ENGINE_FIELD(t, _onMissionComplete);
    ENGINE_FIELD(t, debug);
    t.Operation("StartMission", &AMission::StartMission);
    t.Operation("CompleteMision", &AMission::CompleteMision);
    t.Operation("Continue", &AMission::Continue);
    t.Operation("ConfirmTask", &AMission::ConfirmTask);
    t.Operation("StartNextTask", &AMission::StartNextTask);
}

} // namespace QuestEngine
