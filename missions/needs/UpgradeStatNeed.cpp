/*
 * Checks one particular stat: the need holds while the balance reaches the stat's price and the
 * stat is below its highest level. The price is read once, so the logged figure is also the one
 * compared.
 */
#include "missions/needs/UpgradeStatNeed.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

bool UpgradeStatNeed::isNeed() {
    StatType* upgraded = stat.get();
    GameCore::IntVariable* balance = money.get();
    if (!upgraded || !balance) {
        // One message covers both gaps. If the stat and the money variable are both unset, only
        // the stat is named, because `upgraded` is tested first.
        Engine::Log::Error(err("Need ") + mb(name()) +
                               err(upgraded ? " has no money variable" : " has no stat") +
                               err("; it is never needed."),
                           this);
        return false;
    }
    const int price = upgraded->UpgradePrice();
    Engine::Log::Info(Engine::Format("stat : {0}", upgraded->ToString()), this);
    Engine::Log::Info(Engine::Format("stat.UpgradePrice : {0}", price), this);
    Engine::Log::Info(Engine::Format("money : {0}", balance->ToString()), this);
    // The stat's own highest level (its `_maxLevel`, at most 10): past it an upgrade is refused.
    return balance->value() >= price && !upgraded->FullUpgraded();
}

void UpgradeStatNeed::Describe(Engine::TypeBuilder<UpgradeStatNeed>& t) {
    t.Base<ANeed>();
    ENGINE_FIELD(t, money);
    ENGINE_FIELD(t, stat);
}

} // namespace QuestEngine
