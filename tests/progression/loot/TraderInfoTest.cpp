/*
 * Tests a trade from both ends: the trader asset, which turns apples into a reward, and the button
 * that starts the trade. The fixture wires a trader to an apple count, a reward type, a set for
 * the last reward and a loot asset, and counts how often the trade event is raised. A trade lowers
 * the count, replaces the content of the reward set and then can be read back from these shared
 * assets.
 */
#include "progression/loot/TraderInfo.h"

#include "GameCore/conditions/BoolVariabaleCondition.h"
#include "RuntimeFixture.h"
#include "progression/loot/TradeButton.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class Trader : public Engine::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        apples = runtime().CreateAsset<GameCore::IntVariable>("Apples");
        lastReward = runtime().CreateAsset<RewardCountRuntimeSet>("LastReward");
        coin = runtime().CreateAsset<RewardType>("Coin");
        appleLoot = runtime().CreateAsset<Loot>("Apple");
        trader = runtime().CreateAsset<TraderInfo>("AppleTrader");
        trader->_from._countVariable = apples;
        trader->_toReward = coin;
        trader->_lastReward = lastReward;
        trader->_lootFromTrade = appleLoot;
        // Runs at each trade event and checks its loot as well, so every test that trades also
        // verifies what was passed on.
        trader->_onTradeLoot.AddListener([this](Loot* loot) {
            ++raised;
            EXPECT_EQ(loot, appleLoot);
        });
    }

    GameCore::IntVariable* apples = nullptr;
    RewardCountRuntimeSet* lastReward = nullptr;
    RewardType* coin = nullptr;
    Loot* appleLoot = nullptr;
    TraderInfo* trader = nullptr;
    int raised = 0;
};

TEST_F(Trader, TradesWholeUnitsPerRateIntoTheLastRewardSet) {
    struct Case {
        // The reward is apples / rate rounded down, and one apple is taken for each unit of
        // reward. 10 apples at rate 3 give 3 and leave 7, not 1; 2 apples at rate 3 give nothing
        // and leave 2.
        int apples, rate, reward, left;
    } cases[] = {{10, 1, 10, 0}, {10, 3, 3, 7}, {2, 3, 0, 2}};
    for (const Case& c : cases) {
        apples->SetValue(c.apples);
        trader->_rate = c.rate;
        lastReward->Add(std::make_shared<RewardCount>(coin, 99)); // an older reward is replaced
        raised = 0;
        trader->Trade();
        EXPECT_EQ(apples->value(), c.left) << c.apples << " / " << c.rate;
        // The set holds one entry even for a reward of 0, so a reader of the set finds the latest
        // trade and not the older reward of 99.
        ASSERT_EQ(lastReward->Count(), 1);
        EXPECT_EQ((*lastReward)[0]->Reward(), coin);
        EXPECT_EQ((*lastReward)[0]->Count(), c.reward);
        EXPECT_EQ(raised, 1) << "the trade is reported even when it yields nothing";
    }
}

TEST_F(Trader, ARateOfZeroOrLessIsRefusedWithAnErrorNamingTheTrader) {
    // Zero would be a division by zero and a negative rate a negative reward. Both must leave the
    // apples, the reward set and the event untouched.
    for (int rate : {0, -2}) {
        apples->SetValue(10);
        lastReward->Clear();
        trader->_rate = rate;
        trader->Trade();
        EXPECT_EQ(apples->value(), 10);
        EXPECT_EQ(lastReward->Count(), 0);
        EXPECT_EQ(raised, 0);
        EXPECT_TRUE(log().Contains("AppleTrader")) << rate;
        EXPECT_TRUE(log().Contains("needs a rate of 1 or more"));
    }
}

TEST_F(Trader, TheButtonShowsOnlyWhileTheTraderCanTradeAndHidesAfterTrading) {
    Entity* buttonEntity = Entity::Create("TradeButton");
    auto* button = buttonEntity->AddComponent<TradeButton>();
    auto* fromImage = Entity::Create("From")->AddComponent<Image>();
    button->_fromImage = fromImage;
    trader->_from._icon = Sprite::Create(nullptr, Rect(0, 0, 10, 10), "AppleIcon");
    buttonEntity->SetActive(false);
    button->Show(true);
    EXPECT_FALSE(buttonEntity->activeSelf()) << "no trader yet";

    auto* allowed = runtime().CreateAsset<GameCore::BoolVariable>("TraderOpen");
    auto* condition = runtime().CreateAsset<GameCore::BoolVariabaleCondition>("TraderIsOpen");
    condition->variable = allowed;
    trader->_tradeCondition = condition;
    // Handing over the trader sets the icon at once, even though the condition is still false and
    // the button stays hidden.
    button->OnTradeGetInfo(trader);
    EXPECT_EQ(fromImage->sprite(), trader->FromIcon());
    EXPECT_FALSE(buttonEntity->activeSelf()) << "the trader cannot trade now";
    allowed->SetValue(true);
    // The condition is read when the button is asked to show, so it is asked again after the
    // variable has changed.
    button->Show(true);
    EXPECT_TRUE(buttonEntity->activeSelf());

    // 4 apples at rate 2 pay 2 and cost 2, which leaves 2. The button hides although the trader
    // could trade again.
    apples->SetValue(4);
    trader->_rate = 2;
    button->Trade();
    EXPECT_EQ(apples->value(), 2);
    EXPECT_FALSE(buttonEntity->activeSelf());
}

} // namespace
