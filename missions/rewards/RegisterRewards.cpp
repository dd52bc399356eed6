/*
 * Enters the reward assets, events and display components in the type registry, each under an
 * explicit text name. The work is one flat list, so a new reward type needs both its include and a
 * line here.
 */
#include "missions/rewards/RegisterRewards.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/rewards/GameEventRewardCount.h"
#include "missions/rewards/GameEventRewardInfo.h"
#include "missions/rewards/GetDoubleRewadPopup.h"
#include "missions/rewards/RewardAnimation.h"
#include "missions/rewards/RewardCount.h"
#include "missions/rewards/RewardCountProvider.h"
#include "missions/rewards/RewardCountRuntimeSet.h"
#include "missions/rewards/RewardIcon.h"
#include "missions/rewards/RewardInfo.h"
#include "missions/rewards/RewardType.h"
#include "missions/rewards/RewardedButton.h"
#include "missions/rewards/RewardsCountIsEmpty.h"
#include "missions/rewards/SoundPitcher.h"

namespace QuestEngine {

void RegisterRewards(Engine::TypeRegistry& registry) {
    // The text names are independent of the C++ identifiers: renaming a class leaves its
    // registered name as it was, and changing a string changes the name under which the type is
    // registered.
    registry.Register<RewardType>("QuestEngine.RewardType");
    registry.Register<RewardCount>("QuestEngine.RewardCount");
    registry.Register<RewardInfo>("QuestEngine.RewardInfo");
    registry.Register<RewardCountRuntimeSet>("QuestEngine.RewardCountRuntimeSet");
    registry.Register<RewardsCountIsEmpty>("QuestEngine.RewardsCountIsEmpty");
    // Each event is followed by its listener. The two classes of a pair refer to each other
    // through their template arguments, so they are best added or removed together.
    registry.Register<GameEventRewardCount>("QuestEngine.GameEventRewardCount");
    registry.Register<GameEventListenerRewardCount>("QuestEngine.GameEventListenerRewardCount");
    registry.Register<GameEventRewardInfo>("QuestEngine.GameEventRewardInfo");
    registry.Register<GameEventListenerRewardInfo>("QuestEngine.GameEventListenerRewardInfo");
    registry.Register<SoundPitcher>("QuestEngine.SoundPitcher");
    registry.Register<RewardAnimation>("QuestEngine.RewardAnimation");
    registry.Register<RewardCountProvider>("QuestEngine.RewardCountProvider");
    registry.Register<RewardIcon>("QuestEngine.RewardIcon");
    registry.Register<GetDoubleRewadPopup>("QuestEngine.GetDoubleRewadPopup");
    registry.Register<RewardedButton>("QuestEngine.RewardedButton");
}

} // namespace QuestEngine
