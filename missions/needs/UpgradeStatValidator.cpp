/*
 * Listens to the coin balance and passes the aggregator's verdict on to a scene event. The
 * connection made in `Awake` is kept in `moneyChanged_` and dropped in `OnDestroy`.
 */
#include "missions/needs/UpgradeStatValidator.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

void UpgradeStatValidator::Awake() {
    if (GameCore::IntVariable* money = _money.get())
        moneyChanged_ = money->OnValueChanged.Connect(this, &UpgradeStatValidator::OnMoneyChanged);
    else
        Engine::Log::Error(err("Validator ") + mb(name()) + err(" has no _money to follow"), this);
}

void UpgradeStatValidator::OnDestroy() {
    moneyChanged_.Reset();
}

// The new balance is ignored here: the aggregator reads the amount from its own `_money`, so both
// components need to refer to the same variable for the answer to match the change.
void UpgradeStatValidator::OnMoneyChanged(int) {
    UpgradeStatAgregator* aggregator = _agregator.get();
    if (!aggregator) {
        if (!reportedNoAggregator_)
            Engine::Log::Error(err("Validator ") + mb(name()) + err(" has no _agregator to ask"), this);
        reportedNoAggregator_ = true;
        return;
    }
    _onStatisfitedsNeeds.Invoke(aggregator->isSatisfied());
}

void UpgradeStatValidator::Describe(Engine::TypeBuilder<UpgradeStatValidator>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _agregator);
    ENGINE_FIELD(t, _money);
    ENGINE_FIELD(t, _onStatisfitedsNeeds);
    t.Operation<int>("OnMoneyChanged", &UpgradeStatValidator::OnMoneyChanged);
}

} // namespace QuestEngine
