/*
 * Checks three tasks that wait for one outside call instead of counting: a taming, a trade and a
 * stat upgrade. Each test starts its task, sends calls that must or must not match, and compares
 * the start and completion notifications gathered in `lines`. The upgrade test also runs the whole
 * chain from a stat through a game event and its listener to the task.
 */
#include "TaskWorld.h"
#include "missions/tasks/TameAllyTask.h"
#include "missions/tasks/TradeLoot.h"
#include "missions/tasks/UpgradeTask.h"
#include "progression/stats/GameEventStatType.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;
using QuestEngine::TameAllyTask;
using QuestEngine::TradeLoot;
using QuestEngine::UpgradeTask;

class SingleEventTasksTest : public TaskTesting::TaskWorld {};

TEST_F(SingleEventTasksTest, TameCompletesOnAnyTaming) {
    TameAllyTask* task = MakeTask<TameAllyTask>();
    task->StartTask();
    // Progress is 1 before anything has happened, so for these tasks it is no sign of completion.
    EXPECT_FLOAT_EQ(task->progress(), 1.0f);
    task->OnAllyTamed();
    // A repeated call after completion must not add a second "complete".
    task->OnAllyTamed();
    EXPECT_EQ(lines, (Lines{"started", "complete"}));
}

TEST_F(SingleEventTasksTest, TradeShowsTheTraderAndCompletesOnItsLootOnly) {
    auto* apple = runtime().CreateAsset<QuestEngine::Loot>("Apple");
    auto* fish = runtime().CreateAsset<QuestEngine::Loot>("Fish");
    Engine::Entity* trader = Engine::Entity::Create("Trader");
    TradeLoot* task = MakeTask<TradeLoot>();
    task->_loot = apple;
    task->_target = &trader->transform();
    task->StartTask();
    EXPECT_EQ(arrow->target.get(), &trader->transform());
    EXPECT_FLOAT_EQ(task->progress(), 1.0f);
    // Neither another loot nor null matches the wanted apple, so the task stays open.
    task->OnLootTraded(fish);
    task->OnLootTraded(nullptr);
    EXPECT_EQ(lines, (Lines{"started"}));
    task->OnLootTraded(apple);
    EXPECT_EQ(lines, (Lines{"started", "complete"}));
    // Completion also takes the trader off the arrow.
    EXPECT_EQ(arrow->target.get(), nullptr);
}

TEST_F(SingleEventTasksTest, UpgradeOffersItsStatAndCompletesOnItsUpgradeOnly) {
    QuestEngine::StatType* health = MakeStat("Health");
    QuestEngine::StatType* speed = MakeStat("Speed");
    auto* offered = runtime().CreateAsset<QuestEngine::StatTypeVariable>("CurrentUpgradedStat");
    UpgradeTask* task = MakeTask<UpgradeTask>();
    task->SetStat(health);
    task->_currenetUpgradedStat = offered;
    // The authored wiring: the stats' upgrades reach the task through a stat game event.
    auto* upgraded = runtime().CreateAsset<QuestEngine::GameEventStatType>("StatUpgraded");
    // Both stats raise the same event, so the task itself has to tell its own stat from the other.
    for (QuestEngine::StatType* stat : {health, speed})
        stat->_onUpgraded.AddListener([upgraded](QuestEngine::StatType* s) { upgraded->Raise(s); });
    auto* listener = task->entity().AddComponent<QuestEngine::GameEventListenerStatType>();
    listener->Event = upgraded;
    listener->Responce.AddListener([task](QuestEngine::StatType* s) { task->OnStatUpgraded(s); });

    task->StartTask();
    EXPECT_EQ(offered->value(), health);
    EXPECT_EQ(task->ShortDescription(), "Update Health Level");
    EXPECT_FLOAT_EQ(task->progress(), 1.0f);
    speed->Upgrade();
    // Called directly, past the event, to cover a null stat.
    task->OnStatUpgraded(nullptr);
    EXPECT_EQ(lines, (Lines{"started"}));
    health->Upgrade();
    EXPECT_EQ(lines, (Lines{"started", "complete"}));
}

} // namespace
