/*
 * Passes an entry's credit, icon and counter lookups on to its reward type, testing the type
 * reference first so that an entry without one gives null or a logged error.
 */
#include "missions/rewards/RewardCount.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void RewardCount::Get() const {
    RewardType* reward = _reward.get();
    if (!reward) {
        Engine::Log::Error("RewardCount.Get: the entry has no reward type; " + std::to_string(_count) +
                           " units are not credited.");
        return;
    }
    // The count is not checked here, and the type multiplies it by its price: 4 units at a price
    // of 5 add 20.
    reward->GetReward(_count);
}

Engine::Sprite* RewardCount::Icon() const {
    RewardType* reward = _reward.get();
    return reward ? reward->Icon() : nullptr;
}

Engine::Transform* RewardCount::Target() const {
    RewardType* reward = _reward.get();
    return reward ? reward->Target() : nullptr;
}

std::string PayloadText(const std::shared_ptr<RewardCount>& reward) {
    if (!reward) return "null";
    RewardType* type = reward->Reward();
    return std::to_string(reward->Count()) + " x " + (type ? type->name() : std::string("(no type)"));
}

} // namespace QuestEngine
