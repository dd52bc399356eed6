/*
 * Carries out a trade in one pass: check the setup, work out the reward, lower the given count,
 * replace the content of the last-reward set and raise the event. The reward itself is only placed
 * in that set here.
 */
#include "progression/loot/TraderInfo.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

// `CanTrade` is not asked here; `TradeButton` asks it before changing its visibility.
void TraderInfo::Trade() {
    // Tested before anything is changed; it also keeps a rate of 0 out of the division below.
    if (_rate <= 0) {
        Engine::Log::Error(err("Trader ") + so(name()) + err(" has _rate ") + std::to_string(_rate) +
                               err("; a trade needs a rate of 1 or more. Nothing is traded."),
                           this);
        return;
    }
    GameCore::IntVariable* given = _from.CountVariable();
    if (!given) {
        Engine::Log::Error(
            err("Trader ") + so(name()) + err(" has no _from count variable. Nothing is traded."), this);
        return;
    }
    // Integer division drops the remainder: a count of 17 at a rate of 5 gives 3, a count of 4
    // gives 0.
    const int reward = given->value() / _rate;
    given->SetValue(GameCore::WrappingSubtract(given->value(), reward));
    if (RewardCountRuntimeSet* lastReward = _lastReward.get()) {
        // The set is shared, so the reward of an earlier trade is removed before this one goes in.
        lastReward->Clear();
        lastReward->Add(std::make_shared<RewardCount>(_toReward.get(), reward));
    } else {
        Engine::Log::Error(err("Trader ") + so(name()) + err(" has no _lastReward set; the reward of ") +
                               std::to_string(reward) + err(" is not handed out."),
                           this);
    }
    // Raised last, so that listeners already find the new count and the new reward.
    _onTradeLoot.Invoke(_lootFromTrade.get());
}

bool TraderInfo::CanTrade() const {
    GameCore::ACondition* condition = _tradeCondition.get();
    return !condition || condition->Value();
}

void TraderInfo::Describe(Engine::TypeBuilder<TraderInfo>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _from);
    ENGINE_FIELD(t, _to);
    ENGINE_FIELD(t, _toReward);
    ENGINE_FIELD(t, _rate);
    ENGINE_FIELD(t, _tradeCondition);
    ENGINE_FIELD(t, _lootFromTrade);
    ENGINE_FIELD(t, _lastReward);
    ENGINE_FIELD(t, _onTradeLoot);
    t.Operation("Trade", &TraderInfo::Trade);
}

} // namespace QuestEngine
