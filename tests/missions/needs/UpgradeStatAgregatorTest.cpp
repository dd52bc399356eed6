#include "missions/needs/UpgradeStatAgregator.h"

#include "NeedsWorld.h"
#include "missions/tasks/UpgradeTask.h"

#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

class UpgradeStatAgregators : public NeedsTesting::NeedsWorld {
protected:
    void SetUp() override {
        NeedsWorld::SetUp();
        aggregator = Aggregator<UpgradeStatAgregator>(&task);
        aggregator->_money = Coins(0);
    }
    void Use(const std::vector<StatType*>& stats) {
        aggregator->_stats.clear();
        for (StatType* stat : stats)
            aggregator->_stats.emplace_back(stat);
    }
    // How often each stat is named over `draws` preparations.
    std::map<StatType*, int> Draws(int draws) {
        std::map<StatType*, int> named;
        for (int i = 0; i < draws; ++i) {
            aggregator->PrepareMission();
            ++named[task->_stat.get()];
        }
        return named;
    }

    UpgradeTask* task = nullptr;
    UpgradeStatAgregator* aggregator = nullptr;
};

// Prices are 10 per level. A fully upgraded stat still counts when its price is covered.
TEST_F(UpgradeStatAgregators, IsSatisfiedWhenTheBalanceCoversSomeStatsPrice) {
    Use({Stat("Health", 3), Stat("Hunger", 2), Stat("Speed", 5, 100.0f, 5)});
    for (const auto& [balance, satisfied] : {std::pair{19, false}, {20, true}, {30, true}}) {
        Coins(balance);
        EXPECT_EQ(aggregator->isSatisfied(), satisfied) << balance << " coins";
    }
    Use({Stat("Speed", 5, 100.0f, 5)});
    Coins(50);
    EXPECT_TRUE(aggregator->isSatisfied());
}

TEST_F(UpgradeStatAgregators, NamesOneOfTheLowestLevelStatsWithEqualChance) {
    StatType* health = Stat("Health", 2);
    StatType* hunger = Stat("Hunger", 1);
    StatType* speed = Stat("Speed", 1);
    Use({health, hunger, speed});
    std::map<StatType*, int> named = Draws(2000);
    EXPECT_EQ(named[health], 0);
    EXPECT_EQ(named[hunger] + named[speed], 2000);
    EXPECT_NEAR(named[hunger], 1000, 100);
    Use({health, speed});
    EXPECT_EQ(Draws(20)[speed], 20); // a single lowest stat is always named
}

// The lowest level is taken among the stats that can still be upgraded: a fully upgraded stat's task
// could never complete.
TEST_F(UpgradeStatAgregators, FullyUpgradedStatsAreNeverNamed) {
    StatType* full = Stat("Speed", 3, 100.0f, 3);
    StatType* hunger = Stat("Hunger", 5);
    StatType* health = Stat("Health", 7);
    Use({full, health, hunger});
    EXPECT_EQ(Draws(20)[hunger], 20);

    Use({full, Stat("Strength", 10)});
    task->_stat = hunger;
    aggregator->PrepareMission();
    EXPECT_EQ(task->_stat.get(), hunger) << "nothing to name: the mission is left as it is";
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
}

} // namespace
