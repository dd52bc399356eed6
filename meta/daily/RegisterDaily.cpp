/*
 * Makes the daily calendar's types known to the reflection registry, each under a fixed text name.
 * DailyRewardData and Status are registered ahead of the collection and the day slot that hold
 * them as fields.
 */
#include "meta/daily/RegisterDaily.h"

#include "meta/daily/CD_Button.h"
#include "meta/daily/DailyReward.h"
#include "meta/daily/DailyRewardData.h"
#include "meta/daily/DailyRewardDataCollection.h"
#include "meta/daily/DailyRewardWeekPrize.h"
#include "meta/daily/DayRewardSlot.h"
#include "meta/daily/PrizeStatus.h"
#include "meta/daily/Status.h"

namespace QuestEngine {

// The names are literals independent of the C++ identifiers, so renaming a class does not change
// its registered name.
void RegisterDaily(Engine::TypeRegistry& registry) {
    registry.Register<DailyRewardData>("QuestEngine.DailyRewardData");
    registry.Register<Status>("QuestEngine.Status");
    registry.Register<PrizeStatus>("QuestEngine.PrizeStatus");
    registry.Register<DailyRewardDataCollection>("QuestEngine.DailyRewardDataCollection");
    registry.Register<DayRewardSlot>("QuestEngine.DayRewardSlot");
    registry.Register<DailyRewardWeekPrize>("QuestEngine.DailyRewardWeekPrize");
    registry.Register<DailyReward>("QuestEngine.DailyReward");
    registry.Register<CD_Button>("QuestEngine.CD_Button");
}

} // namespace QuestEngine
