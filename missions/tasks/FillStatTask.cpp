/*
 * Turns a stat's change notifications into counted units. `StartTask` takes the stat's whole value
 * as a baseline and then connects `OnValueChnged`, which adds a rise to the base's `currentCount`
 * and moves the baseline. The connection is dropped on completion, or on disable once the task no
 * longer runs.
 */
#include "missions/tasks/FillStatTask.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

void FillStatTask::StartTask() {
    StatType* stat = _stat.get();
    if (!stat)
        Engine::Log::Error(
            err("Task ") + mb(name()) + err(" has no _stat; nothing can be counted. Assign a stat."), this);
    // Taken before the base start, so a rise during that start is still part of the next
    // notification's difference.
    _currentValue = stat ? Engine::Mathf::TruncateToInt(stat->Current_value()) : 0;
    if (debug) Engine::Log::Info("FillStat.StartTask()", this);
    ACountTask::StartTask();
    // A task that completed inside its own start (nothing to count) follows nothing.
    if (stat && running()) valueChanged_ = stat->OnValueChanged().Connect(this, &FillStatTask::OnValueChnged);
}

void FillStatTask::OnValueChnged(float value) {
    if (debug) Engine::Log::Info(Engine::Format("FillStat.OnValueChnged({0})", value), this);
    const int amount = Engine::Mathf::TruncateToInt(static_cast<double>(value) - _currentValue);
    // The baseline follows falls too, so a climb back counts again: 27 down to 25 and up to 27
    // adds 2.
    _currentValue = Engine::Mathf::TruncateToInt(value);
    if (debug) Engine::Log::Info(Engine::Format("amount : {0}", amount), this);
    if (amount < 1 || !running()) return;
    currentCount =
        static_cast<int>(std::min<int64_t>(int64_t{currentCount} + amount, std::numeric_limits<int>::max()));
    ReportCount();
}

void FillStatTask::CompleteTask() {
    // Disconnected first, so a stat change during completion does not reach this task.
    valueChanged_.Reset();
    ACountTask::CompleteTask();
}

void FillStatTask::OnDisable() {
    ACountTask::OnDisable();
    if (!running()) valueChanged_.Reset();
}

void FillStatTask::UpdateShortDescritpoion() {
    StatType* stat = _stat.get();
    SetShortDescription(
        Engine::Format("Fill  {0} {1}/{2}", stat ? stat->name() : std::string(), currentCount, _count));
}

void FillStatTask::Describe(Engine::TypeBuilder<FillStatTask>& t) {
    t.Base<ACountTask>();
    ENGINE_FIELD(t, _stat);
    ENGINE_FIELD(t, _currentValue);
    t.Operation<float>("OnValueChnged", &FillStatTask::OnValueChnged);
}

} // namespace QuestEngine
