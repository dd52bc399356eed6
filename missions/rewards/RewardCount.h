#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/rewards/RewardType.h"

#include <memory>
#include <string>

namespace QuestEngine {

/// A reward type with an amount. Lists hold entries through `std::shared_ptr`, so that two lists (a
/// task's rewards and the shared last-reward set) can hold the same entry.
class RewardCount {
public:
    RewardCount() = default;
    RewardCount(RewardType* reward, int count) : _reward(reward), _count(count) {}

    /// Credits `Count()` units through the type's `GetReward`; logs an error without a type.
    void Get() const;

    [[nodiscard]] RewardType* Reward() const { return _reward.get(); }
    void SetReward(RewardType* reward) { _reward = reward; }
    [[nodiscard]] int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    /// The type's icon, or null without a type.
    [[nodiscard]] Engine::Sprite* Icon() const;
    /// The type's on-screen counter, or null.
    [[nodiscard]] Engine::Transform* Target() const;

    Engine::Ref<RewardType> _reward;
    int _count = 1;

    static void Describe(Engine::TypeBuilder<RewardCount>& t) {
        ENGINE_FIELD(t, _reward);
        ENGINE_FIELD(t, _count);
    }
};

/// The text of an entry in debug lines: "4 x Coin" ("null" for none).
std::string PayloadText(const std::shared_ptr<RewardCount>& reward);

} // namespace QuestEngine
