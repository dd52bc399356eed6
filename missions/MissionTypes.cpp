#include "missions/MissionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/flow/AMission.h"
#include "missions/flow/AMissionController.h"
#include "missions/flow/AMonoTask.h"
#include "missions/flow/Arrow.h"
#include "missions/flow/EmptyMission.h"
#include "missions/flow/EmptyTask.h"
#include "missions/flow/IMission.h"
#include "missions/flow/ITask.h"
#include "missions/flow/MissionsSystem.h"
#include "missions/requirements/ARequirement.h"
#include "missions/rewards/GameEventRewardCount.h"
#include "missions/rewards/GameEventRewardInfo.h"
#include "missions/rewards/RewardCount.h"
#include "missions/rewards/RewardCountRuntimeSet.h"
#include "missions/rewards/RewardInfo.h"
#include "missions/rewards/RewardType.h"
#include "missions/rewards/RewardsCountIsEmpty.h"

namespace QuestEngine {

namespace {

void RegisterRewards(Engine::TypeRegistry& registry) {
    registry.Register<RewardType>("QuestEngine.RewardType");
    registry.Register<RewardCount>("QuestEngine.RewardCount");
    registry.Register<RewardInfo>("QuestEngine.RewardInfo");
    registry.Register<RewardCountRuntimeSet>("QuestEngine.RewardCountRuntimeSet");
    registry.Register<RewardsCountIsEmpty>("QuestEngine.RewardsCountIsEmpty");
    registry.Register<GameEventRewardCount>("QuestEngine.GameEventRewardCount");
    registry.Register<GameEventListenerRewardCount>("QuestEngine.GameEventListenerRewardCount");
    registry.Register<GameEventRewardInfo>("QuestEngine.GameEventRewardInfo");
    registry.Register<GameEventListenerRewardInfo>("QuestEngine.GameEventListenerRewardInfo");
}

void RegisterFlow(Engine::TypeRegistry& registry) {
    registry.Register<GameEventITask>("QuestEngine.GameEventITask");
    registry.Register<GameEventListenerITask>("QuestEngine.GameEventListenerITask");
    registry.Register<GameEventIMission>("QuestEngine.GameEventIMission");
    registry.Register<GameEventListenerIMission>("QuestEngine.GameEventListenerIMission");
    registry.Register<ARequirement>("QuestEngine.ARequirement");
    registry.Register<Arrow>("QuestEngine.Arrow");
    registry.Register<AMonoTask>("QuestEngine.AMonoTask");
    registry.Register<EmptyTask>("QuestEngine.EmptyTask");
    registry.Register<AMission>("QuestEngine.AMission");
    registry.Register<EmptyMission>("QuestEngine.EmptyMission");
    registry.Register<AMissionController>("QuestEngine.AMissionController");
    registry.Register<MissionsSystem>("QuestEngine.MissionsSystem");
}

} // namespace

void RegisterMissionTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterRewards(registry);
    RegisterFlow(registry);
}

} // namespace QuestEngine
