/*
 * Hands the offer's reward over in two steps: the shared set is refilled with it, then an event
 * announces it.
 */
#include "progression/loot/CoinsRewardOfferPopup.h"

#include "engine/log/Log.h"

#include <memory>

namespace QuestEngine {

void CoinsRewardOfferPopup::GetReward() {
    RewardCountRuntimeSet* lastReward = _lastReward.get();
    if (!lastReward) {
        Engine::Log::Error("CoinsRewardOfferPopup: no _lastReward set; the offer hands out nothing.", this);
        return;
    }
    GameCore::IntVariable* count = _rewardCount.get();
    // Clear, Add and Raise run in this order so that whoever hears the event finds just the new
    // reward in the set; with a count of 50 that is one entry of 50.
    lastReward->Clear();
    lastReward->Add(std::make_shared<RewardCount>(_typeReward.get(), count ? count->value() : 0));
    if (GameCore::GameEvent* showReward = _showReward.get()) showReward->Raise();
}

void CoinsRewardOfferPopup::Describe(Engine::TypeBuilder<CoinsRewardOfferPopup>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _lastReward);
    ENGINE_FIELD(t, _showReward);
    ENGINE_FIELD(t, _typeReward);
    ENGINE_FIELD(t, _rewardCount);
    t.Operation("GetReward", &CoinsRewardOfferPopup::GetReward);
}

} // namespace QuestEngine
