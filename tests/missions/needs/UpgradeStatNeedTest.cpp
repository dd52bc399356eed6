/*
 * Checks that UpgradeStatNeed reports a need only when the balance covers the upgrade price and
 * the stat is below its highest level. Both tests create the need as an asset, fill in its money
 * and stat, then call isNeed(), which also logs the values it worked with.
 */
#include "missions/needs/UpgradeStatNeed.h"

#include "NeedsWorld.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace Engine;
using namespace QuestEngine;

namespace {

using UpgradeStatNeeds = NeedsTesting::NeedsWorld;

// Prices are 10 per level: 10 at level 1, 30 at level 3.
TEST_F(UpgradeStatNeeds, AnAffordableUpgradeBelowTheHighestLevelIsNeeded) {
    auto* need = runtime().CreateAsset<UpgradeStatNeed>("UpgradeNeed");
    // A balance equal to the price is enough: at level 3 the price is 30, so 30 coins pass and 29
    // fail. At level 5 of 5 even 1000 coins give no need.
    for (const auto& [balance, level, maxLevel, needed] : {std::tuple{10, 1, 10, true},
                                                           {9, 1, 10, false},
                                                           {30, 3, 5, true},
                                                           {29, 3, 5, false},
                                                           {1000, 5, 5, false},
                                                           {1000, 10, 10, false}}) {
        need->money = Coins(balance);
        need->stat = Stat("Hunger", level, 100.0f, maxLevel);
        EXPECT_EQ(need->isNeed(), needed) << balance << " coins, level " << level << " of " << maxLevel;
    }
}

TEST_F(UpgradeStatNeeds, AskingLogsTheStatItsPriceAndTheBalance) {
    auto* need = runtime().CreateAsset<UpgradeStatNeed>("UpgradeNeed");
    need->money = Coins(25);
    need->stat = Stat("Hunger", 2);
    // Emptied first because the check below compares the complete list of Info messages.
    log().Clear();
    EXPECT_TRUE(need->isNeed());
    EXPECT_EQ(log().Messages(LogLevel::Info),
              (std::vector<std::string>{"stat : Hunger (QuestEngine.StatType)", "stat.UpgradePrice : 20",
                                        "money : Coins (GameCore.IntVariable) 25"}));
}

} // namespace
