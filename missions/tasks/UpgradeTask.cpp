/*
 * Publishes the stat to upgrade in a shared variable, then completes when an upgrade of that same
 * stat is reported. A missing stat or variable is logged and the start still goes on.
 */
#include "missions/tasks/UpgradeTask.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

void UpgradeTask::StartTask() {
    StatType* stat = _stat.get();
    if (!stat)
        Engine::Log::Error(err("UpgradeTask ") + mb(name()) + err(" has no _stat; it cannot be completed."),
                           this);
    if (StatTypeVariable* current = _currenetUpgradedStat.get())
        current->SetValue(stat);
    else
        Engine::Log::Error(err("UpgradeTask ") + mb(name()) + err(" has no _currenetUpgradedStat variable."),
                           this);
    SetShortDescription("Update " + (stat ? stat->name() : std::string()) + " Level");
    // Runs last, so the variable and the description are already set for anything the base start
    // triggers.
    AMonoTask::StartTask();
}

void UpgradeTask::OnStatUpgraded(StatType* stat) {
    if (stat && stat == _stat.get()) CompleteTask();
}

void UpgradeTask::Describe(Engine::TypeBuilder<UpgradeTask>& t) {
    t.Base<AMonoTask>();
    ENGINE_FIELD(t, _stat);
    ENGINE_FIELD(t, _currenetUpgradedStat);
    t.Operation<StatType*>("OnStatUpgraded", &UpgradeTask::OnStatUpgraded);
    // A stat set after the start changes which upgrade completes the task, but not the description
    // or the variable.
    t.Property("Stat", &UpgradeTask::SetStat);
}

} // namespace QuestEngine
