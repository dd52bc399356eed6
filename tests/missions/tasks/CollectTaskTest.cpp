/*
 * Checks that CollectTask counts pick-ups of its own loot only, and that ScareTask counts in the
 * same way. In the first test a pick-up travels from the loot through a shared event to a listener
 * on the task's entity, which hands it to the task. The second test calls the task directly and
 * leaves the event out.
 */
#include "missions/tasks/CollectTask.h"

#include "TaskWorld.h"
#include "missions/tasks/ScareTask.h"
#include "progression/loot/GameEventLoot.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;
using QuestEngine::CollectTask;
using QuestEngine::Loot;

class CollectTaskTest : public TaskTesting::TaskWorld {};

TEST_F(CollectTaskTest, CountsItsLootThroughTheLootEventAndReportsTheLastPickUpBeforeCompleting) {
    Loot* apple = runtime().CreateAsset<Loot>("Apple");
    Loot* coin = runtime().CreateAsset<Loot>("Coin");
    // The authored wiring: a pick-up raises the loot event; a listener on the task's entity passes it on.
    auto* picked = runtime().CreateAsset<QuestEngine::GameEventLoot>("LootPicked");
    // Both kinds raise the same event, so the task also hears about coins and has to compare the
    // loot with its own.
    for (Loot* loot : {apple, coin})
        loot->_onPickuped.AddListener([picked](Loot* l) { picked->Raise(l); });
    CollectTask* task = MakeCountTask<CollectTask>(0);
    // Replaces the goal of 0 given at creation, before the task starts; a goal of 0 would be met
    // at once.
    task->SetCount(3);
    task->_loot = apple;
    // Placed on the task's own entity, so it stops listening when completion switches that entity
    // off.
    auto* listener = task->entity().AddComponent<QuestEngine::GameEventListenerLoot>();
    listener->Event = picked;
    listener->Responce.AddListener([task](Loot* l) { task->OnLootPicuped(l); });

    task->StartTask();
    EXPECT_EQ(task->ShortDescription(), "Collect Mushrooms 0/3");
    // Reaches the task through the event but is not its loot; like the null below, it leaves the
    // count at 0.
    coin->OnLootPicuped(&player->entity());
    task->OnLootPicuped(nullptr);
    EXPECT_EQ(task->CurrentCount(), 0);
    for (int i = 0; i < 3; ++i)
        apple->OnLootPicuped(&player->entity());
    EXPECT_EQ(lines, (Lines{"started", "progress 1", "progress 2", "progress 3", "complete"}));
    EXPECT_EQ(task->ShortDescription(), "Collect Mushrooms 3/3");
    apple->OnLootPicuped(&player->entity()); // the listener is off with the task's entity
    EXPECT_EQ(lines.size(), 5u);
}

TEST_F(CollectTaskTest, AScareTaskCountsAsACollectTask) {
    Loot* scared = runtime().CreateAsset<Loot>("ScaredHare");
    auto* task = MakeCountTask<QuestEngine::ScareTask>(2);
    task->_loot = scared;
    task->StartTask();
    task->OnLootPicuped(scared);
    task->OnLootPicuped(scared);
    EXPECT_EQ(lines, (Lines{"started", "progress 1", "progress 2", "complete"}));
    EXPECT_EQ(task->ShortDescription(), "Collect Mushrooms 2/2");
}

} // namespace
