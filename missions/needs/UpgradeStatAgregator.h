#pragma once

#include "GameCore/variables/IntVariable.h"
#include "missions/needs/NeedsAggregator.h"
#include "progression/stats/StatType.h"

#include <vector>

namespace QuestEngine {

/// Serves coins enough for a stat upgrade: its mission's upgrade task names one of the lowest-level
/// stats that can still be upgraded, drawn at random among equals. The choice does not look at prices.
class UpgradeStatAgregator : public NeedsAggregator {
public:
    /// The balance covers the `UpgradePrice` of at least one stat of `_stats` (whatever its level).
    [[nodiscard]] bool isSatisfied() override;
    /// Gives the mission the chosen stat (see `ChooseStat`); without one it logs an error and leaves
    /// the mission as it is.
    void PrepareMission() override;
    /// A stat of the lowest level among those below their highest level, uniformly at random among
    /// them; null when every stat is fully upgraded. A fully upgraded stat is never chosen: its upgrade
    /// task could never complete.
    [[nodiscard]] StatType* ChooseStat() const;

    /// The base validation, then `_stats` becomes every stat under "Data/Player/Stats".
    void OnValidate() override;

    Engine::Ref<GameCore::IntVariable> _money; ///< the coin balance
    std::vector<Engine::Ref<StatType>> _stats;

    static void Describe(Engine::TypeBuilder<UpgradeStatAgregator>& t);
};

} // namespace QuestEngine
