/*
 * Runs a task that is met when a number of steps has been counted. Starting it resets the count,
 * spawns targets, points the arrow and sets up repeating timers; each step then goes through
 * `ForwardProgress` and `ReportCount`, which completes the task once the goal is reached. Calls
 * into the base class can run listeners that stop or complete the task, so `running()` is tested
 * again after them. The timers are started and cancelled by method name.
 */
#include "missions/tasks/ACountTask.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/packages/Outline.h"

#include <algorithm>
#include <limits>

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

float ACountTask::progress() {
    // A goal of 0 or less counts as met, which also avoids a division by zero. With a goal of 4, a
    // count of 3 gives 0.75 and a count of 6 is held at 1.
    if (_count <= 0) return 1.0f;
    return std::clamp(static_cast<float>(currentCount) / static_cast<float>(_count), 0.0f, 1.0f);
}

std::string ACountTask::TargetsName() const {
    if (GameCore::StringVariable* key = _spawnKey.Variable.get()) return key->name();
    return _spawnKey.value();
}

void ACountTask::Awake() {
    if (!_spawner) _spawner = GetComponent<SectorSpawner>();
}

SectorSpawner* ACountTask::Spawner() {
    // Repeats the lookup from `Awake`, so a spawner added later is still found.
    if (!_spawner) _spawner = GetComponent<SectorSpawner>();
    SectorSpawner* spawner = _spawner.get();
    if (!spawner)
        Engine::Log::Error(err("Task ") + mb(name()) +
                               err(" has no SectorSpawner on its entity; no targets are spawned. Add one."),
                           this);
    return spawner;
}

void ACountTask::StartTask() {
    // Reset ahead of the base start; doing it afterwards would wipe out steps that a listener of
    // the start had already counted.
    currentCount = 0;
    UpdateShortDescritpoion();
    AMonoTask::StartTask();
    if (!running()) return; // completed or stopped by a listener of its start
    if (currentCount >= _count) {
        // Nothing to count: the goal is met at once, and nothing is spawned for it.
        EndTask();
        return;
    }
    if (!_runtimeSet)
        Engine::Log::Error(
            err("Task ") + mb(name()) + err(" has no _runtimeSet; its targets cannot be found."), this);
    if (_autoUpdateTargets) InvokeRepeating("CheckTarget", 1.0f, 1.0f);
    if (SectorSpawner* spawner = Spawner()) spawner->Spawn(_count, 1.0f);
    if (GameCore::TransformRuntimeSet* targets = _runtimeSet.get())
        for (Engine::Transform* target : targets->ToArray())
            if (target)
                if (auto* outline = target->entity().GetComponent<Engine::Outline>())
                    outline->SetEnabled(true);
    // Aimed once the targets exist, so the arrow leads to one of them from the start.
    CheckTarget();
    // The first help comes after one full interval: with a value of 30, at 30 seconds and then at
    // 60.
    if (_timeFromEndTask > 0)
        InvokeRepeating("SpawnFromHelp", _timeFromEndTask, _timeFromEndTask);
    else
        Engine::Log::Warning(
            err("Task ") + mb(name()) + err(": _timeFromEndTask is not positive; no help spawns."), this);
}

void ACountTask::CheckTarget() {
    GameCore::TransformRuntimeSet* targets = _runtimeSet.get();
    GameCore::TransformVariable* playerVariable = _playerTransform.get();
    Engine::Transform* player = playerVariable ? playerVariable->value() : nullptr;
    // Without a set or a player the arrow keeps its present state; it is hidden only when both
    // exist and no target is found.
    if (!targets || !player) return;
    Arrow* arrow = _arrow.get();
    if (Engine::Transform* nearest = targets->IsEmpty() ? nullptr : targets->FindNearWith(*player)) {
        if (arrow) arrow->Show(nearest);
    } else if (arrow) {
        arrow->Hide();
    }
}

void ACountTask::SpawnFromHelp() {
    if (!running()) return;
    const int missing = _count - currentCount;
    if (missing <= 0) return;
    if (debug)
        Engine::Log::Info(mb(name()) + " " + a("SpawnFromHelp") + " " + so(std::to_string(missing)), this);
    // With 4 of 10 steps done this asks for 6 targets and passes 0.6, on the same scale as the 1.0
    // passed at the start. The number comes from the count alone, whether or not earlier targets
    // still stand.
    if (SectorSpawner* spawner = Spawner()) spawner->Spawn(missing, 1.0f - progress());
}

void ACountTask::ForwardProgress() {
    if (!running()) return;
    // The count stops at the largest int, because incrementing past it is undefined.
    if (currentCount < std::numeric_limits<int>::max()) ++currentCount;
    ReportCount();
}

void ACountTask::ReportCount() {
    UpdateShortDescritpoion();
    CheckTarget();
    AMonoTask::ForwardProgress();
    // The base call above may already have ended the task through a listener, and testing
    // `running()` keeps it from being completed twice.
    if (running() && currentCount >= _count) EndTask();
}

void ACountTask::EndTask() {
    CancelTimers();
    CompleteTask();
}

void ACountTask::CompleteTask() {
    // Covers a completion that does not come through `EndTask`. After `EndTask` the timers are
    // already gone and this cancels nothing more.
    if (running()) CancelTimers();
    AMonoTask::CompleteTask();
}

void ACountTask::OnDisable() {
    // Stopped by its mission (or its entity switched off): nothing keeps spawning for it.
    if (!running()) CancelTimers();
}

void ACountTask::CancelTimers() {
    // These names must match the strings given to `InvokeRepeating` in `StartTask`, or a timer
    // would outlive the task.
    CancelInvoke("SpawnFromHelp");
    CancelInvoke("CheckTarget");
}

void ACountTask::Describe(Engine::TypeBuilder<ACountTask>& t) {
    t.Base<AMonoTask>();
    ENGINE_FIELD(t, _count);
    ENGINE_FIELD(t, currentCount);
    ENGINE_FIELD(t, _runtimeSet);
    ENGINE_FIELD(t, _playerTransform);
    ENGINE_FIELD(t, _autoUpdateTargets);
    ENGINE_FIELD(t, _spawnKey);
    ENGINE_FIELD(t, _timeFromEndTask);
    ENGINE_FIELD(t, _spawner);
    t.Operation("CheckTarget", &ACountTask::CheckTarget);
    t.Operation("SpawnFromHelp", &ACountTask::SpawnFromHelp);
}

} // namespace QuestEngine
