#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/core/Component.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// Buys stat levels with coins: checks the balance, upgrades the stat and charges its price.
class UpgradeWindow : public Engine::Component {
public:
    /// Nothing for a fully upgraded stat (the stat's own limit). With less than `UpgradePrice` coins
    /// raises `_onNotEnouthMoney`; otherwise charges the price read before the upgrade, then upgrades
    /// the stat (refunding the price when its level did not rise).
    void OnUpgradeStat(StatType* stat);

    Engine::Ref<GameCore::IntVariable> money; ///< the coin balance
    GameCore::SceneEventVoid _onNotEnouthMoney;

    static void Describe(Engine::TypeBuilder<UpgradeWindow>& t);
};

} // namespace QuestEngine
