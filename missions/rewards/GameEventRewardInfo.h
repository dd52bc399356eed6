#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "missions/rewards/RewardInfo.h"

namespace QuestEngine {

using SceneEventRewardInfo = Engine::SceneEvent<RewardInfo*>;

class GameEventListenerRewardInfo;

/// A game event carrying a reward info asset.
class GameEventRewardInfo : public GameCore::TypedGameEvent<GameEventListenerRewardInfo, RewardInfo*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventRewardInfo>& t) { DescribeEvent(t); }
};

/// Hears a reward-info event; the standard typed listener.
class GameEventListenerRewardInfo
    : public GameCore::StandardGameEventListener<GameEventRewardInfo, RewardInfo*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerRewardInfo>& t) { DescribeStandard(t); }
};

} // namespace QuestEngine
