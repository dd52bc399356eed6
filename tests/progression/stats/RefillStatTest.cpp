/*
 * Tests a refill button that fills a stat to its maximum and pays with a free count, coins or a
 * rewarded ad, tried in that order. The fixture puts a fake ad SDK and fake analytics into the
 * service registry, and MakeRefill builds a button around the stat made in SetUp. The tests call
 * TryRefill and TryShowIcon directly and read back the balances, the SDK calls, the newest
 * analytics event and the active flags of the icons. Time matters in one place: after a refill the
 * icons freeze for a short while, which the test passes with Step.
 */
#include "progression/stats/RefillStat.h"

#include "GameCore/variables/IntVariable.h"
#include "StatTestSupport.h"
#include "engine/core/Time.h"
#include "engine/services/FakeAdsSdk.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/ServiceRegistry.h"
#include "meta/ads/AdsRewardedVideoADListener.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace QuestEngine;

namespace {

class RefillStatTest : public StatTesting::StatFixture {
protected:
    void SetUp() override {
        StatFixture::SetUp();
        auto sdk = std::make_unique<Engine::FakeAdsSdk>();
        // The raw pointer has to be taken before the move below, since the unique_ptr is empty
        // afterwards.
        ads = sdk.get();
        runtime().System<Engine::ServiceRegistry>().SetAds(std::move(sdk));
        auto fakeAnalytics = std::make_unique<Engine::FakeAnalytics>();
        analytics = fakeAnalytics.get();
        runtime().System<Engine::ServiceRegistry>().SetAnalytics(std::move(fakeAnalytics));
        stat = MakeStat("Health");
        // The made stat has a maximum of 100 at level 1, so a refill from 10 shows up as 100.
        stat->current_value.ConstantValue = 10.0f;
    }

    // A refill button whose icons are children of one inactive-at-build entity, fields set before Awake.
    RefillStat* MakeRefill(int count, int money, int price, bool withAds = true) {
        Engine::Entity* root = Engine::Entity::Create("Refill");
        root->SetActive(false);
        auto* refill = root->AddComponent<RefillStat>();
        refill->_count = GameCore::IntReference(count);
        refill->_money = GameCore::IntReference(money);
        refill->_price = GameCore::IntReference(price);
        refill->_stat = stat;
        refill->_buttonGO = Engine::Entity::Create("Button", root);
        refill->_countGO = Engine::Entity::Create("Count", root);
        refill->_plusIconGO = Engine::Entity::Create("Plus", root);
        refill->_buyIconGO = Engine::Entity::Create("Buy", root);
        refill->_adsIconGO = Engine::Entity::Create("Ads", root);
        // Without the listener a button with no count and no coins has no way left to pay.
        if (withAds) refill->ads = runtime().CreateAsset<AdsRewardedVideoADListener>("RewardedVideo");
        root->SetActive(true);
        return refill;
    }
    // Visibility of button, count, plus, buy, ads as a string of 0/1.
    static std::string Icons(const RefillStat& refill) {
        // For example "10010" means that the button and the buy icon are shown and the other three
        // are hidden.
        std::string shown;
        for (const Engine::Ref<Engine::Entity>* icon :
             {&refill._buttonGO, &refill._countGO, &refill._plusIconGO, &refill._buyIconGO,
              &refill._adsIconGO})
            shown += (*icon)->activeSelf() ? '1' : '0';
        return shown;
    }

    // The registry owns both fakes; these pointers are borrowed and valid only while it keeps
    // them.
    Engine::FakeAdsSdk* ads = nullptr;
    Engine::FakeAnalytics* analytics = nullptr;
    StatType* stat = nullptr;
};

TEST_F(RefillStatTest, RefillsByCountThenMoneyThenAdsAndReportsTheWay) {
    struct Case {
        int count, money, price;
        bool adLoaded;
        std::string way;
        int countAfter, moneyAfter;
        // Compared with the growth of the SDK's call list since before the button was made, so an
        // extra call of another kind would fail the row too.
        size_t adShows;
    } cases[] = {
        {2, 500, 100, true, "Count", 1, 500, 0},
        {0, 500, 100, true, "Money", 0, 400, 0},
        {0, 101, 100, false, "Money", 0, 1, 0},
        {0, 100, 100, true, "Ads", 0, 100, 1}, // exactly the price is not enough coins
        {0, 0, 100, false, "Ads", 0, 0, 1},    // nothing available still asks for an ad
    };
    // The stat and both fakes live on through all rows. So each row puts the value back to 10 and
    // measures the ad calls as a difference instead of a total.
    for (const Case& c : cases) {
        stat->current_value.ConstantValue = 10.0f;
        ads->SetLoaded(Engine::AdType::RewardedVideo, c.adLoaded);
        const size_t callsBefore = ads->calls().size();
        RefillStat* refill = MakeRefill(c.count, c.money, c.price);
        refill->TryRefill();
        EXPECT_FLOAT_EQ(stat->Current_value(), 100.0f) << c.way;
        EXPECT_EQ(refill->_count.value(), c.countAfter) << c.way;
        EXPECT_EQ(refill->_money.value(), c.moneyAfter) << c.way;
        EXPECT_EQ(ads->calls().size() - callsBefore, c.adShows) << c.way;
        // back() on an empty list is undefined, so the test has to stop here if nothing was
        // reported.
        ASSERT_FALSE(analytics->events().empty());
        const Engine::FakeAnalytics::Event& event = analytics->events().back();
        EXPECT_EQ(event.name, "Refil");
        EXPECT_EQ(std::get<std::string>(event.values.at("Stat")), "Health");
        EXPECT_EQ(std::get<std::string>(event.values.at("By")), c.way);
    }
    // One event for each of the five rows. This catches a row that reports twice, and a silent row
    // whose checks above read the event of the row before.
    EXPECT_EQ(analytics->events().size(), 5u);
}

TEST_F(RefillStatTest, EnouthMoneyNeedsStrictlyMoreThanThePrice) {
    EXPECT_FALSE(MakeRefill(0, 100, 100)->EnouthMoney());
    EXPECT_TRUE(MakeRefill(0, 101, 100)->EnouthMoney());
    EXPECT_FALSE(MakeRefill(0, 0, 0)->EnouthMoney());
    // Smallest int as money, largest as price: money - price would overflow and could wrap round
    // to 1, which looks like enough. The two have to be compared, not subtracted.
    EXPECT_FALSE(MakeRefill(0, -2147483647 - 1, 2147483647)->EnouthMoney());
}

// An icon stands for the way that would be used next. A free refill hides the buy icon even with
// 500 coins, and exactly 100 coins at a price of 100 fall through to the ad. With no ad loaded
// nothing is shown, although TryRefill in that state still asks the SDK.
TEST_F(RefillStatTest, IconsShowTheWayOfTheNextRefill) {
    struct Case {
        bool need;
        int count, money;
        bool adLoaded;
        const char* icons; // button, count, plus, buy, ads
    } cases[] = {
        {true, 1, 500, true, "11100"},  {true, 0, 500, true, "10010"},  {true, 0, 100, true, "10001"},
        {true, 0, 100, false, "00000"}, {false, 1, 500, true, "00000"}, {true, 3, 0, false, "11100"},
    };
    for (const Case& c : cases) {
        ads->SetLoaded(Engine::AdType::RewardedVideo, c.adLoaded);
        RefillStat* refill = MakeRefill(c.count, c.money, 100);
        refill->TryShowIcon(c.need);
        EXPECT_EQ(Icons(*refill), c.icons) << c.need << c.count << " " << c.money << c.adLoaded;
    }
}

TEST_F(RefillStatTest, IconsFreezeForHalfAnUnscaledSecondAfterARefill) {
    RefillStat* refill = MakeRefill(1, 0, 100);
    refill->TryShowIcon(true);
    ASSERT_EQ(Icons(*refill), "11100");
    Engine::Time::SetTimeScale(0.0f); // the freeze runs in unscaled time
    refill->TryRefill();
    refill->TryShowIcon(true); // the last need while frozen
    // Only the counter follows its count at once; the other icons keep their state.
    EXPECT_EQ(Icons(*refill), "10100");
    // 20 steps of 0.02 s make 0.4 s, still inside the half second; the next 10 bring it to 0.6 s
    // and end the freeze.
    Step(20, 0.02f);
    EXPECT_TRUE(refill->_startRefill);
    Step(10, 0.02f);
    EXPECT_FALSE(refill->_startRefill);
    // TryShowIcon is not called again: the end of the freeze itself brings the icons up to date.
    EXPECT_EQ(Icons(*refill), "00000"); // no free refill, coins or ad left
}

// The count comes from a variable here, so the button has to follow SetValue by itself, with the
// counter on above 0 and off at 0. The stat, the listener and the other icons stay unset, and
// waking up has to cope with that.
TEST_F(RefillStatTest, TheCounterFollowsTheFreeRefillCount) {
    auto* count = runtime().CreateAsset<GameCore::IntVariable>("FreeRefills");
    count->SetValue(1);
    Engine::Entity* root = Engine::Entity::Create("Refill");
    root->SetActive(false);
    auto* refill = root->AddComponent<RefillStat>();
    refill->_count.UseConstant = false;
    refill->_count.Variable = count;
    refill->_countGO = Engine::Entity::Create("Count", root);
    root->SetActive(true);
    EXPECT_TRUE(refill->_countGO->activeSelf());
    count->SetValue(0);
    EXPECT_FALSE(refill->_countGO->activeSelf());
    count->SetValue(2);
    EXPECT_TRUE(refill->_countGO->activeSelf());
    // Destroyed at once and not at the end of the frame, so that the SetValue below already runs
    // without the button.
    Engine::DestroyImmediate(root);
    count->SetValue(0); // no handler of the destroyed button is left
}

// The refusal has to come before any side effect: no freeze, no event and the value still at 10.
// The log names the field that needs to be assigned.
TEST_F(RefillStatTest, WithoutAnyWayToPayNothingIsReportedOrFrozen) {
    RefillStat* refill = MakeRefill(0, 0, 100, false);
    refill->TryRefill();
    EXPECT_FALSE(refill->_startRefill);
    EXPECT_TRUE(analytics->events().empty());
    EXPECT_FLOAT_EQ(stat->Current_value(), 10.0f);
    EXPECT_TRUE(log().Contains("assign 'ads'"));
}

} // namespace
