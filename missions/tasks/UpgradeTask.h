#pragma once

#include "missions/flow/AMonoTask.h"
#include "progression/stats/StatType.h"
#include "progression/stats/StatTypeVariable.h"

namespace QuestEngine {

/// Completes when its stat is upgraded. On start it tells the upgrade window which stat to offer
/// (`_currenetUpgradedStat`) and reads "Update <stat> Level". Progress is always 1.
class UpgradeTask : public AMonoTask {
public:
    [[nodiscard]] float progress() override { return 1.0f; }
    void StartTask() override;
    /// Completes the task when `stat` is its stat; other stats are ignored.
    void OnStatUpgraded(StatType* stat);

    void SetStat(StatType* stat) { _stat = stat; }

    Engine::Ref<StatType> _stat;
    Engine::Ref<StatTypeVariable> _currenetUpgradedStat;

    static void Describe(Engine::TypeBuilder<UpgradeTask>& t);
};

} // namespace QuestEngine
