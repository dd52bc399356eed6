/*
 * Tests buying stat upgrades with coins, through the whole loop between pad, window and stat. A
 * pad's Upgrade raises an event that MakePad passes to the window; the window charges the coins
 * and upgrades the stat, and the stat's own event leads back to the pad, which redraws its pips,
 * price and button. Two shared variables, a task stat and a running flag, can limit the pads to
 * one stat. Tests also call the window directly where the pad does not matter.
 */
#include "../stats/StatTestSupport.h"
#include "progression/upgrades/UpdgradePad.h"
#include "progression/upgrades/UpgradeWindow.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

class UpgradesTest : public StatTesting::StatFixture {
protected:
    void SetUp() override {
        StatFixture::SetUp();
        coins = runtime().CreateAsset<GameCore::IntVariable>("Coins");
        window = Engine::Entity::Create("UpgradeWindow")->AddComponent<UpgradeWindow>();
        window->money = coins;
        window->_onNotEnouthMoney.AddListener([this] { events.push_back("not enough money"); });
        taskStat = runtime().CreateAsset<StatTypeVariable>("CurrentUpgradedStat");
        taskRunning = runtime().CreateAsset<GameCore::BoolVariable>("IsUpgradeMissionStarted");
    }

    /// A stat with prices 100 each, `maxLevel` authored, at `level`.
    StatType* MakePricedStat(const std::string& name, int maxLevel, int level, int levels = 10) {
        StatType* stat = MakeStat(name, levels);
        std::vector<int> prices(static_cast<size_t>(levels), 100);
        stat->_pricesByLevel->CopyFrom(prices);
        // Has to be set before the upgrades below, because it bounds how far they raise the level.
        // They start at level 1 and cost nothing, since the coins are charged by the window and
        // not by the stat.
        stat->_maxLevel = GameCore::IntReference(maxLevel);
        for (int i = 1; i < level; ++i)
            stat->Upgrade();
        return stat;
    }

    /// A pad of five pips with a button child, shown for `stat` (enabled at the end).
    UpdgradePad* MakePad(StatType* stat) {
        Engine::Entity* root = Engine::Entity::Create(stat->name() + "Pad");
        // Enabled at the end, so that the pad first draws itself with its stat, label, button and
        // pips in place.
        root->SetActive(false);
        auto* pad = root->AddComponent<UpdgradePad>();
        pad->_stat = stat;
        pad->_currentUpdateMission = taskStat;
        pad->_isUpgradeMissionStarted = taskRunning;
        pad->_priceText = Engine::Entity::Create("Price", root)->AddComponent<Engine::RichLabel>();
        pad->_buttonGO = Engine::Entity::Create("Button", root)->AddComponent<Engine::Selectable>();
        pad->_onUpgradeStat.AddListener([this](StatType* s) { window->OnUpgradeStat(s); });
        // Each call adds a listener that holds a raw pointer, so the pad has to live as long as
        // the stat can be upgraded.
        stat->_onUpgraded.AddListener([pad](StatType* s) { pad->OnStatUpgraded(s); });
        for (int i = 0; i < 5; ++i) {
            Engine::Entity* pip = Engine::Entity::Create("Pip" + std::to_string(i), root);
            pip->AddComponent<UpdgradeSlot>()->_fill = Engine::Entity::Create("Fill", pip);
        }
        // Runs once the pips exist and before the pad is enabled; slots is not filled by hand
        // here.
        pad->ValidateSlots();
        root->SetActive(true);
        return pad;
    }
    static int FilledPips(const UpdgradePad& pad) {
        int filled = 0;
        for (const auto& slot : pad.slots)
            filled += slot->Active();
        return filled;
    }
    static bool ButtonShown(const UpdgradePad& pad) { return pad._buttonGO->entity().activeSelf(); }

    GameCore::IntVariable* coins = nullptr;
    UpgradeWindow* window = nullptr;
    // Limits the pads only while taskRunning is true; with the flag down its value has no effect
    // on the buttons.
    StatTypeVariable* taskStat = nullptr;
    GameCore::BoolVariable* taskRunning = nullptr;
};

TEST_F(UpgradesTest, BuysALevelWithTheExactPriceButNotWithLess) {
    StatType* health = MakePricedStat("Health", 5, 1);
    coins->SetValue(100);
    window->OnUpgradeStat(health);
    EXPECT_EQ(health->Level(), 2);
    EXPECT_EQ(coins->value(), 0);

    // Listeners of the upgrade see the balance already charged.
    int balanceHeard = -1;
    health->_onUpgraded.AddListener([&](StatType*) { balanceHeard = coins->value(); });
    // The second purchase goes from level 2 to 3 and leaves 250 - 100 = 150. For the listener to
    // read 150, the window has to charge before it upgrades.
    coins->SetValue(250);
    window->OnUpgradeStat(health);
    EXPECT_EQ(balanceHeard, 150);

    // One coin short: neither the level nor the balance moves. The single line in events also
    // shows that the two purchases before raised no refusal.
    coins->SetValue(99);
    window->OnUpgradeStat(health);
    EXPECT_EQ(health->Level(), 3);
    EXPECT_EQ(coins->value(), 99);
    EXPECT_EQ(events, (Strings{"not enough money"}));
}

// The pad and the window stop at the stat's own limit: an authored maximum above the ten levels any
// stat has never charges for an upgrade the stat refuses.
TEST_F(UpgradesTest, AFullyUpgradedStatCostsNothing) {
    struct Case {
        int maxLevel;
        int level;
    };
    // The second case is the telling one. Its level 10 is below the authored 12, so a window that
    // compared just these two would take 100 coins for an upgrade that leaves the level at 10.
    for (const Case c : {Case{5, 5}, Case{12, 10}}) {
        SCOPED_TRACE(c.maxLevel);
        StatType* stat = MakePricedStat("Stat" + std::to_string(c.maxLevel), c.maxLevel, c.level);
        coins->SetValue(1000);
        window->OnUpgradeStat(stat);
        EXPECT_EQ(stat->Level(), c.level);
        EXPECT_EQ(coins->value(), 1000);
        // Made after the purchase attempt, so "MAX" and the hidden button come from enabling the
        // pad and not from an upgrade event.
        UpdgradePad* pad = MakePad(stat);
        EXPECT_EQ(pad->_priceText->text(), "MAX");
        EXPECT_FALSE(ButtonShown(*pad));
    }
}

TEST_F(UpgradesTest, PadShowsPipsPriceAndButtonAndFollowsItsOwnUpgrade) {
    StatType* health = MakePricedStat("Health", 5, 3);
    StatType* hunger = MakePricedStat("Hunger", 5, 1);
    UpdgradePad* pad = MakePad(health);
    UpdgradePad* other = MakePad(hunger);
    EXPECT_EQ(FilledPips(*pad), 3);
    EXPECT_EQ(pad->_priceText->text(), "<sprite name=coin>100");
    EXPECT_TRUE(ButtonShown(*pad));
    EXPECT_TRUE(pad->_buttonGO->interactable());

    // Two upgrades at 100 each lead from level 3 to 5 and leave 50 coins. At 5 the authored
    // maximum is reached, so the price gives way to "MAX" and the button disappears.
    coins->SetValue(250);
    pad->Upgrade();
    EXPECT_EQ(FilledPips(*pad), 4);
    EXPECT_EQ(FilledPips(*other), 1); // another stat's upgrade leaves it alone
    pad->Upgrade();
    EXPECT_EQ(FilledPips(*pad), 5);
    EXPECT_EQ(pad->_priceText->text(), "MAX");
    EXPECT_FALSE(ButtonShown(*pad));
    EXPECT_EQ(coins->value(), 50);
}

TEST_F(UpgradesTest, DuringAnUpgradeTaskOnlyItsStatCanBeUpgraded) {
    StatType* health = MakePricedStat("Health", 5, 1);
    StatType* hunger = MakePricedStat("Hunger", 5, 1);
    StatType* stamina = MakePricedStat("Stamina", 5, 1);
    // Set before the pads exist, so the pads have to read both variables when they are enabled.
    // The changes further down must reach pads that are already open, with no call to them.
    taskStat->SetValue(hunger);
    taskRunning->SetValue(true);
    UpdgradePad* healthPad = MakePad(health);
    UpdgradePad* hungerPad = MakePad(hunger);
    UpdgradePad* staminaPad = MakePad(stamina);
    EXPECT_FALSE(healthPad->_buttonGO->interactable());
    EXPECT_TRUE(hungerPad->_buttonGO->interactable());
    EXPECT_FALSE(staminaPad->_buttonGO->interactable());

    // The task ends while the pads are open: every button of a stat below its maximum comes back.
    taskRunning->SetValue(false);
    for (UpdgradePad* pad : {healthPad, hungerPad, staminaPad})
        EXPECT_TRUE(pad->_buttonGO->interactable()) << pad->name();
    // The stat changes while the flag is still down. When the flag goes up again the buttons have
    // to follow health, not the hunger of the first task.
    taskStat->SetValue(health);
    taskRunning->SetValue(true);
    EXPECT_TRUE(healthPad->_buttonGO->interactable());
    EXPECT_FALSE(hungerPad->_buttonGO->interactable());
}

} // namespace
