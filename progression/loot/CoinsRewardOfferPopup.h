#pragma once

#include "GameCore/events/GameEvent.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/rewards/RewardCountRuntimeSet.h"
#include "missions/rewards/RewardType.h"

namespace QuestEngine {

/// The coin offer pop-up: hands out its reward through the shared last-reward set.
class CoinsRewardOfferPopup : public Engine::Component {
public:
    /// Puts a reward of `_typeReward` with the current `_rewardCount` alone into `_lastReward`, then
    /// raises `_showReward`. Without the set nothing is handed out (an error); without a count the
    /// reward is 0.
    void GetReward();

    Engine::Ref<RewardCountRuntimeSet> _lastReward;
    Engine::Ref<GameCore::GameEvent> _showReward;
    Engine::Ref<RewardType> _typeReward;
    Engine::Ref<GameCore::IntVariable> _rewardCount;

    static void Describe(Engine::TypeBuilder<CoinsRewardOfferPopup>& t);
};

} // namespace QuestEngine
