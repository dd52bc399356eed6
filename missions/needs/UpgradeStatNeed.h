#pragma once

#include "GameCore/variables/IntVariable.h"
#include "engine/object/Ref.h"
#include "missions/needs/ANeed.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// A stat upgrade the player can pay for now.
class UpgradeStatNeed : public ANeed {
public:
    /// Logs the stat, its price and the balance, then: the balance covers `UpgradePrice` and the stat
    /// can still be upgraded (below its highest level). Without the balance or the stat: false, logged.
    [[nodiscard]] bool isNeed() override;

    Engine::Ref<GameCore::IntVariable> money; ///< the coin balance
    Engine::Ref<StatType> stat;

    static void Describe(Engine::TypeBuilder<UpgradeStatNeed>& t);
};

} // namespace QuestEngine
