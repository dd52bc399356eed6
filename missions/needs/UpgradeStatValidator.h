#pragma once

#include "GameCore/events/SceneEventBool.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/core/Component.h"
#include "engine/events/Connection.h"
#include "engine/object/Ref.h"
#include "missions/needs/UpgradeStatAgregator.h"

namespace QuestEngine {

/// Tells the interface, at every change of the coin balance, whether some stat upgrade is affordable
/// (the aggregator's `isSatisfied`), e.g. to show a hint on the upgrade button.
class UpgradeStatValidator : public Engine::Component {
public:
    /// Raises `_onStatisfitedsNeeds` with the aggregator's answer; without an aggregator it logs an
    /// error once and raises nothing.
    void OnMoneyChanged(int balance);

    Engine::Ref<UpgradeStatAgregator> _agregator;
    Engine::Ref<GameCore::IntVariable> _money;
    GameCore::SceneEventBool _onStatisfitedsNeeds;

    static void Describe(Engine::TypeBuilder<UpgradeStatValidator>& t);

protected:
    /// Follows the balance from creation until destruction.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Connection moneyChanged_;
    bool reportedNoAggregator_ = false;
};

} // namespace QuestEngine
