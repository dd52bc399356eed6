#include "missions/rewards/RewardType.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

#include <cstdint>

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

void RewardType::GetReward(int value) {
    GameCore::IntVariable* balance = _countVariable.get();
    if (!balance) {
        Engine::Log::Error(err("RewardType ") + so(name()) + err(" has no _countVariable; the reward of ") +
                               std::to_string(value) + err(" is not credited."),
                           this);
        return;
    }
    // The product wraps like every other write of an int variable.
    const int amount = static_cast<int>(static_cast<int64_t>(value) * static_cast<int64_t>(_price));
    balance->ApplyChange(amount);
    _onTakeReward.Invoke();
}

Engine::Transform* RewardType::Target() const {
    GameCore::TransformVariable* target = _target.get();
    return target ? target->value() : nullptr;
}

void RewardType::Describe(Engine::TypeBuilder<RewardType>& t) {
    t.Base<Engine::Asset>();
    t.Field("_icon", &RewardType::_icon);
    t.Field("_countVariable", &RewardType::_countVariable);
    t.Field("_price", &RewardType::_price);
    t.Field("_target", &RewardType::_target);
    t.Field("_templateKey", &RewardType::_templateKey);
    t.Field("_onGetSound", &RewardType::_onGetSound);
    t.Field("_emojiTag", &RewardType::_emojiTag);
    t.Field("_onTakeReward", &RewardType::_onTakeReward);
    t.Operation<int>("GetReward", &RewardType::GetReward);
}

} // namespace QuestEngine
