#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "missions/rewards/RewardCount.h"

#include <memory>

namespace QuestEngine {

using SceneEventRewardCount = Engine::SceneEvent<std::shared_ptr<RewardCount>>;

class GameEventListenerRewardCount;

/// A game event carrying one reward entry.
class GameEventRewardCount
    : public GameCore::TypedGameEvent<GameEventListenerRewardCount, std::shared_ptr<RewardCount>> {
public:
    static void Describe(Engine::TypeBuilder<GameEventRewardCount>& t) { DescribeEvent(t); }
};

/// Hears a reward-entry event; the standard typed listener.
class GameEventListenerRewardCount
    : public GameCore::StandardGameEventListener<GameEventRewardCount, std::shared_ptr<RewardCount>> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerRewardCount>& t) { DescribeStandard(t); }
};

} // namespace QuestEngine
