/*
 * Checks how a controller picks a mission from an ordered list of needs, and how the mission
 * system falls back to exploration when no need exists. The fixture builds both controllers with
 * their missions in code. The tests then change the hunger value and the coin balance, let the
 * system choose, and read the result from the recorded mission starts. The chosen need also fills
 * in its mission's tasks, which has to happen before the mission starts.
 */
#include "missions/controllers/NeedMissionController.h"

#include "ControllerWorld.h"
#include "GameCore/variables/IntVariable.h"
#include "missions/controllers/ExporeMissonsController.h"
#include "missions/controllers/NeedMission.h"
#include "missions/needs/FillStatAgregator.h"
#include "missions/needs/StatFillNeed.h"
#include "missions/needs/UpgradeStatAgregator.h"
#include "missions/tasks/UpgradeTask.h"
#include "progression/stats/StatTestSupport.h"
#include "progression/stats/StatTypeVariable.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;
using ControllerTests::Lines;

namespace {

// A need controller with a hunger need (first) and an upgrade need (second), then the exploration
// fallback. Hunger's maximum is 100 and its first upgrade costs 10.
class NeedChain : public ControllerTests::ControllerWorld {
protected:
    void SetUp() override {
        ControllerWorld::SetUp();
        hunger = StatTesting::MakeLevelledStat(runtime(), "Hunger");
        coins = runtime().CreateAsset<GameCore::IntVariable>("Coins");
        needs = AddController<NeedMissionController>("Needs");

        fill = AddAggregator<FillStatAgregator>("Eat", {"Forage"});
        auto* hungry = runtime().CreateAsset<StatFillNeed>("Hungry");
        hungry->stat = hunger;
        fill->_needs = {hungry};

        upgrade = AddAggregator<UpgradeStatAgregator>("Grow", {});
        upgrade->_money = coins;
        upgrade->_stats = {hunger};
        upgradeTask = AddTask<UpgradeTask>(&upgrade->entity(), "Upgrade");
        upgradeTask->_currenetUpgradedStat = runtime().CreateAsset<StatTypeVariable>("CurrentUpgradedStat");
        // AddMission validated this mission while it had no tasks, so it is validated again to
        // pick up the upgrade task added since.
        upgrade->Mission()->OnValidate();

        explore = AddController<ExporeMissonsController>("Explore");
        AddMission<NeedMission>(explore, "Walk", {"Look"});
    }
    template <class A>
    A* AddAggregator(const std::string& name, const std::vector<std::string>& taskNames) {
        // The aggregator sits on the same entity as its mission, and the link between them is set
        // by hand.
        auto* mission = AddMission<NeedMission>(needs, name, taskNames);
        auto* aggregator = mission->entity().AddComponent<A>();
        aggregator->_mission = mission;
        return aggregator;
    }

    StatType* hunger = nullptr;
    GameCore::IntVariable* coins = nullptr;
    NeedMissionController* needs = nullptr;
    FillStatAgregator* fill = nullptr;
    UpgradeStatAgregator* upgrade = nullptr;
    UpgradeTask* upgradeTask = nullptr;
    ExporeMissonsController* explore = nullptr;
};

TEST_F(NeedChain, TheFirstAggregatorWithANeedRunsItsMissionAndWithoutOneTheFallbackRuns) {
    // Full hunger without coins leaves no need, so "Walk" runs. With hunger at 10 and 50 coins
    // both needs exist and "Eat" wins by coming first. With hunger full, 50 coins cover the
    // upgrade price of 10, so "Grow" runs.
    for (const auto& [hungerValue, balance, expected] :
         {std::tuple{100.0f, 0, "Walk"}, {10.0f, 0, "Eat"}, {10.0f, 50, "Eat"}, {100.0f, 50, "Grow"}}) {
        hunger->SetCurrent_value(hungerValue);
        coins->SetValue(balance);
        lines.clear();
        // Only the first case has no current controller and needs the system switched on. Later
        // cases choose again on the running system, which also covers replacing a mission that is
        // still in progress.
        if (system->Current())
            system->ChooseMission();
        else
            Begin();
        EXPECT_EQ(Count(std::string("started:") + expected), 1)
            << hungerValue << " hunger, " << balance << " coins";
        EXPECT_EQ(needs->CheckRequriments(), std::string(expected) != "Walk");
    }
}

// The upgrade task names the stat when it starts, so the stat must be set before the mission starts.
TEST_F(NeedChain, TheMissionIsPreparedBeforeItStarts) {
    // The balance equals the first upgrade's price exactly, so the upgrade need must hold at
    // equality.
    coins->SetValue(10);
    Begin();
    ASSERT_TRUE(upgradeTask->running());
    EXPECT_EQ(upgradeTask->_stat.get(), hunger);
    EXPECT_EQ(upgradeTask->ShortDescription(), "Update Hunger Level");
}

TEST_F(NeedChain, ValidationFindsTheAggregatorsOfTheActiveChildren) {
    // This child is inactive, so validation must leave its aggregator out and find just the other
    // two, in child order.
    Entity* off = Entity::Create("Off", &needs->entity());
    off->SetActive(false);
    off->AddComponent<FillStatAgregator>();
    needs->OnValidate();
    EXPECT_EQ(needs->_needsAggregators, (std::vector<Ref<NeedsAggregator>>{fill, upgrade}));
    EXPECT_EQ(needs->Missions().size(), 2u);

    // The list has three entries, as many as the controller has children: "Eat", "Grow" and the
    // inactive "Off". It keeps its order and its duplicate.
    needs->_needsAggregators = {upgrade, fill, upgrade};
    needs->OnValidate();
    EXPECT_EQ(needs->_needsAggregators, (std::vector<Ref<NeedsAggregator>>{upgrade, fill, upgrade}))
        << "an authored list as long as the children is kept";
}

TEST_F(NeedChain, AskedToChooseWithoutANeedItStartsNothing) {
    // Calling the controller directly skips the system's choice between controllers, so it must
    // cope with having no need itself: one error and no running task.
    needs->ChooseMission();
    EXPECT_TRUE(RunningTasks().empty());
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
}

} // namespace
