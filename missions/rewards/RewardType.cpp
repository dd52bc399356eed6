/*
 * Turns units of a reward into a change of its balance variable and finds the counter its icons
 * fly to. Crediting multiplies by the price, writes the balance and then raises the taken event;
 * without a balance variable it stops before both.
 */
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
    // A value of 3 at a price of 10 adds 30. Multiplying in 64 bits avoids overflow in int
    // arithmetic, which would be undefined.
    balance->ApplyChange(amount);
    _onTakeReward.Invoke();
}

Engine::Transform* RewardType::Target() const {
    GameCore::RectTransformVariable* target = _target.get();
    // Null means either that no variable is assigned or that its value is null at the moment.
    return target ? target->value() : nullptr;
}

void RewardType::Describe(Engine::TypeBuilder<RewardType>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _icon);
    ENGINE_FIELD(t, _countVariable);
    ENGINE_FIELD(t, _price);
    ENGINE_FIELD(t, _target);
    ENGINE_FIELD(t, _templateKey);
    ENGINE_FIELD(t, _onGetSound);
    ENGINE_FIELD(t, _emojiTag);
    ENGINE_FIELD(t, _onTakeReward);
    t.Operation<int>("GetReward", &RewardType::GetReward);
}

} // namespace QuestEngine
