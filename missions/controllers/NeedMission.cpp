/*
 * Passes a need's stat, count or target on to the mission's matching task, found by type through
 * GetTask. The search uses dynamic_cast, so a task of a derived type matches too, and with several
 * of a kind only the first is changed.
 */
#include "missions/controllers/NeedMission.h"

#include "missions/tasks/CollectTask.h"
#include "missions/tasks/ReachTask.h"
#include "missions/tasks/UpgradeTask.h"

namespace QuestEngine {

void NeedMission::SetStat(StatType* stat) {
    if (auto* task = GetTask<UpgradeTask>()) task->SetStat(stat);
}

void NeedMission::SetCount(int count) {
    if (auto* task = GetTask<CollectTask>()) task->SetCount(count);
}

void NeedMission::SetTarget(Engine::Transform* target) {
    if (auto* task = GetTask<ReachTask>()) task->SetTarget(target);
}

void NeedMission::Describe(Engine::TypeBuilder<NeedMission>& t) {
    t.Base<AMission>();
    t.Operation<int>("SetCount", &NeedMission::SetCount);
    t.Operation<StatType*>("SetStat", &NeedMission::SetStat);
    t.Operation<Engine::Transform*>("SetTarget", &NeedMission::SetTarget);
}

} // namespace QuestEngine
