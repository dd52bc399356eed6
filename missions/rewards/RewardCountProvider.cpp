/*
 * Searches the last-reward set for one reward type and passes its counts to listeners.
 */
#include "missions/rewards/RewardCountProvider.h"

namespace QuestEngine {

void RewardCountProvider::OnGerReward() {
    RewardCountRuntimeSet* lastReward = _lastReward.get();
    if (!lastReward) return;
    // Matches are raised one by one and not summed: entries of 3 and 4 give two events. Entries
    // without a type are skipped, so an unset `_epxType` matches nothing.
    for (const std::shared_ptr<RewardCount>& entry : lastReward->ToArray())
        if (entry && entry->Reward() && entry->Reward() == _epxType.get())
            _sendCountReward.Invoke(entry->Count());
}

void RewardCountProvider::Describe(Engine::TypeBuilder<RewardCountProvider>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _lastReward);
    ENGINE_FIELD(t, _epxType);
    ENGINE_FIELD(t, _sendCountReward);
    t.Operation("OnGerReward", &RewardCountProvider::OnGerReward);
}

} // namespace QuestEngine
