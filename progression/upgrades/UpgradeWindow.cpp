#include "progression/upgrades/UpgradeWindow.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void UpgradeWindow::OnUpgradeStat(StatType* stat) {
    if (!stat) {
        Engine::Log::Error("UpgradeWindow on " + name() + ": no stat given to upgrade.", this);
        return;
    }
    GameCore::IntVariable* balance = money.get();
    if (!balance) {
        Engine::Log::Error("UpgradeWindow on " + name() + ": money is not set; nothing is bought.", this);
        return;
    }
    if (stat->FullUpgraded()) return;
    const int price = stat->UpgradePrice();
    if (balance->value() < price) {
        _onNotEnouthMoney.Invoke();
        return;
    }
    // Charged before the upgrade: whatever hears of the upgrade (a need judging the balance, say) sees
    // what is left. A stat that refuses the upgrade gets the price back.
    const int levelBefore = stat->Level();
    balance->SetValue(balance->value() - price);
    stat->Upgrade();
    if (stat->Level() <= levelBefore) {
        balance->SetValue(balance->value() + price);
        Engine::Log::Warning("UpgradeWindow: " + stat->name() + " did not rise from level " +
                                 std::to_string(levelBefore) + "; nothing is charged.",
                             this);
    }
}

void UpgradeWindow::Describe(Engine::TypeBuilder<UpgradeWindow>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, money);
    ENGINE_FIELD(t, _onNotEnouthMoney);
    t.Operation<StatType*>("OnUpgradeStat", &UpgradeWindow::OnUpgradeStat);
}

} // namespace QuestEngine
