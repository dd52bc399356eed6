#pragma once

#include "GameCore/conditions/RuntimeSetIsEmpty.h"
#include "missions/rewards/RewardCountRuntimeSet.h"

namespace QuestEngine {

/// True while a reward-count set (the shared last-reward set, say) holds nothing.
class RewardsCountIsEmpty : public GameCore::RuntimeSetIsEmpty<std::shared_ptr<RewardCount>> {
public:
    Engine::Ref<RewardCountRuntimeSet> _set;

    [[nodiscard]] GameCore::RuntimeSet<std::shared_ptr<RewardCount>>* set() override { return _set.get(); }

    static void Describe(Engine::TypeBuilder<RewardsCountIsEmpty>& t) {
        t.Base<GameCore::ACondition>();
        ENGINE_FIELD(t, _set);
    }
};

} // namespace QuestEngine
