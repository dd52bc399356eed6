/*
 * Feeds UpgradeStatValidator a changing coin balance and records the yes or no it sends for each
 * change. The window is built inactive, switched on, given balances and then destroyed, after
 * which no answer may arrive.
 */
#include "missions/needs/UpgradeStatValidator.h"

#include "NeedsWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

using UpgradeStatValidators = NeedsTesting::NeedsWorld;

// The only price is 20 (a level-2 stat).
TEST_F(UpgradeStatValidators, EveryBalanceChangeTellsWhetherAnUpgradeIsAffordableUntilDestroyed) {
    Entity* window = Entity::Create("UpgradeWindow");
    // Kept inactive while the components get their fields, so they become active only once
    // everything is set.
    window->SetActive(false);
    auto* aggregator = window->AddComponent<UpgradeStatAgregator>();
    aggregator->_money = Coins(0);
    aggregator->_stats = {Stat("Hunger", 2)};
    auto* validator = window->AddComponent<UpgradeStatValidator>();
    validator->_agregator = aggregator;
    validator->_money = coins;
    std::vector<std::string> told;
    validator->_onStatisfitedsNeeds.AddListener(
        [&](bool affordable) { told.push_back(affordable ? "yes" : "no"); });
    window->SetActive(true);

    // Against the price of 20, a balance of 19 is one short and 20 is just enough.
    for (int balance : {19, 20, 5, 40})
        coins->SetValue(balance);
    EXPECT_EQ(told, (std::vector<std::string>{"no", "yes", "no", "yes"}));

    DestroyImmediate(window);
    // 100 coins would add a fifth answer if the handler were still attached.
    coins->SetValue(100);
    EXPECT_EQ(told.size(), 4u) << "the handler left with the validator";
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

} // namespace
