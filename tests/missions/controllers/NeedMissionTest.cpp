/*
 * Checks that a need mission hands a count, a stat and a target on to its tasks. Each setter looks
 * for the first task of the matching kind, so the tests add the tasks, validate the mission so
 * that it knows them, and only then call the setters. The results are read straight from the
 * tasks' fields.
 */
#include "missions/controllers/NeedMission.h"

#include "ControllerWorld.h"
#include "missions/tasks/CollectTask.h"
#include "missions/tasks/ReachTask.h"
#include "missions/tasks/UpgradeTask.h"
#include "progression/stats/StatTestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

using NeedMissions = ControllerTests::ControllerWorld;

TEST_F(NeedMissions, EachSetterFillsTheFirstTaskOfItsKind) {
    Entity* entity = Entity::Create("Need");
    auto* mission = entity->AddComponent<NeedMission>();
    AddTask(entity, "Intro");
    auto* reach = AddTask<ReachTask>(entity, "Reach");
    auto* collect = AddTask<CollectTask>(entity, "Collect");
    auto* upgrade = AddTask<UpgradeTask>(entity, "Upgrade");
    auto* secondCollect = AddTask<CollectTask>(entity, "CollectMore");
    auto* secondReach = AddTask<ReachTask>(entity, "ReachAgain");
    // Validation comes after the last task is added, since the setters work on the tasks the
    // mission knows.
    mission->OnValidate();
    // A preset of 4 makes it visible if the 12 set below also reached the second collect task.
    secondCollect->_count = 4;
    StatType* stat = StatTesting::MakeLevelledStat(runtime(), "Hunger");
    Transform* target = &Entity::Create("Deer")->transform();

    mission->SetCount(12);
    mission->SetStat(stat);
    mission->SetTarget(target);
    EXPECT_EQ(collect->_count, 12);
    EXPECT_EQ(secondCollect->_count, 4);
    EXPECT_EQ(upgrade->_stat.get(), stat);
    EXPECT_EQ(reach->_target.get(), target);
    EXPECT_EQ(secondReach->_target.get(), nullptr);
}

TEST_F(NeedMissions, SettersWithoutTheirTaskKindChangeNothing) {
    Entity* entity = Entity::Create("Need");
    auto* mission = entity->AddComponent<NeedMission>();
    EmptyTask* task = AddTask(entity, "Intro");
    mission->OnValidate();
    mission->SetCount(12);
    mission->SetStat(StatTesting::MakeLevelledStat(runtime(), "Hunger"));
    mission->SetTarget(&Entity::Create("Deer")->transform());
    // With only an empty task there is no receiver for any of the three values. The task list
    // stays as it was, and this counts as normal, so no error is logged.
    EXPECT_EQ(mission->Tasks(), std::vector<ITask*>{task});
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

} // namespace
