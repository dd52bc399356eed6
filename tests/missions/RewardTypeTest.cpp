/*
 * Checks how a reward type credits a balance variable, and how reward entries, reward info assets
 * and a runtime set of rewards build on it. Calls go from an entry to its type, which writes the
 * balance and raises an event; the fixture counts both effects. Assets are mostly created in code,
 * while the target test loads them from a small project written to a temporary directory. Copied
 * info assets share one event, so a listener added through either one hears both.
 */
#include "missions/rewards/RewardType.h"

#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/RectTransformVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Time.h"
#include "engine/runtime/Content.h"
#include "engine/ui/RectTransform.h"
#include "missions/rewards/RewardCount.h"
#include "missions/rewards/RewardInfo.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Engine;
using namespace QuestEngine;

namespace {

class RewardData : public Testing::RuntimeFixture {
protected:
    // Each call creates a fresh variable and type and points `coins` at the new variable. The
    // listeners capture the fixture, so `takes` and `writes` add up over every type a test makes
    // until they are reset.
    RewardType* MakeType(int price) {
        coins = runtime().CreateAsset<GameCore::IntVariable>("Coins");
        coins->isSavable = true;
        auto* type = runtime().CreateAsset<RewardType>("Coin");
        type->_countVariable = coins;
        type->_price = price;
        type->_onTakeReward.AddListener([this] { ++takes; });
        coins->OnValueChanged.Add([this](int) { ++writes; });
        return type;
    }

    GameCore::IntVariable* coins = nullptr;
    int takes = 0;
    int writes = 0;
};

TEST_F(RewardData, GetRewardCreditsPriceTimesValueAndAnnouncesEveryCredit) {
    struct Case {
        // The expected balance is start + price * value: 7 + 1 * 3 = 10, and a negative value
        // takes away, 10 + 2 * -3 = 4.
        int price, start, value, expected;
    } cases[] = {{5, 0, 4, 20}, {1, 7, 3, 10}, {5, 12, 0, 12}, {2, 10, -3, 4}};
    for (const Case& c : cases) {
        RewardType* type = MakeType(c.price);
        coins->SetValue(c.start);
        // Setting the start value can itself reach the OnValueChanged listener, so the counters
        // are cleared here to measure GetReward alone.
        takes = writes = 0;
        type->GetReward(c.value);
        EXPECT_EQ(coins->value(), c.expected) << c.price << " x " << c.value;
        // A zero reward still writes the variable and raises the event.
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(takes, 1);
        // The credited balance is readable from prefs under the asset's name, with no separate
        // save step in the test.
        EXPECT_EQ(runtime().prefs().GetInt("Coins"), c.expected);
    }
}

TEST_F(RewardData, GetRewardWithoutBalanceLogsAndRaisesNothing) {
    // This type has no balance variable, so there is nothing to credit: the log must name the
    // unset field and the event must stay silent.
    auto* type = runtime().CreateAsset<RewardType>("Orphan");
    int raised = 0;
    type->_onTakeReward.AddListener([&] { ++raised; });
    type->GetReward(3);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(log().Contains("_countVariable"));
}

// The icons fly to an on-screen counter: content links the type to a rect transform variable, and
// `Target` follows whatever rect that variable holds.
TEST_F(RewardData, TargetIsTheRectOfAnAuthoredRectTransformVariable) {
    Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Main"]})");
    dir.Write("scenes/Main.scene.json", R"({"entities": [
        {"name": "CoinCounter", "transform": {"type": "Engine.RectTransform"}}]})");
    dir.Write("Resources/Data/CoinCounter.asset.json", R"({"type": "GameCore.RectTransformVariable"})");
    dir.Write("Resources/Data/Coin.asset.json", R"({"type": "QuestEngine.RewardType",
        "_target": {"asset": "Resources/Data/CoinCounter"}})");
    // The runtime reads the project from this directory, so every file has to be written before
    // this call.
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    auto* coin = Resources::Load<RewardType>("Data/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
    // The variable asset is linked but nothing has put a rect into it yet, so the target is null.
    EXPECT_EQ(coin->Target(), nullptr);

    auto* rect = dynamic_cast<RectTransform*>(&Entity::FindByName("CoinCounter")->transform());
    ASSERT_NE(rect, nullptr);
    // The value is set after the type was loaded, so the target has to be read through the
    // variable at the time of the call. This also needs Load to return the same asset object that
    // the type refers to.
    Resources::Load<GameCore::RectTransformVariable>("Data/CoinCounter")->SetValue(rect);
    EXPECT_EQ(coin->Target(), rect);
    EXPECT_EQ(RewardCount(coin, 1).Target(), rect);
}

TEST_F(RewardData, RewardCountGetCreditsItsCountThroughItsType) {
    RewardType* type = MakeType(5);
    // Four units at a price of 5 credit 4 * 5 = 20.
    RewardCount entry(type, 4);
    entry.Get();
    EXPECT_EQ(coins->value(), 20);
    EXPECT_EQ(entry.Icon(), nullptr);
    // A default entry has a count of 1 but no type. Getting it logs a message and leaves the
    // balance at 20.
    EXPECT_EQ(RewardCount().Count(), 1);
    RewardCount().Get();
    EXPECT_EQ(coins->value(), 20);
    EXPECT_TRUE(log().Contains("no reward type"));
}

// Copy builds new entry objects with the same counts and types, but takes over the source's event
// object in place of the copy's own.
TEST_F(RewardData, CopyMakesIndependentEntriesAndSharesTheEvents) {
    RewardType* type = MakeType(1);
    auto* source = runtime().CreateAsset<RewardInfo>("Source");
    source->_reward = {std::make_shared<RewardCount>(type, 3), std::make_shared<RewardCount>(type, 8)};
    int prepared = 0;
    source->_prepareForRewardShow.AddListener([&] { ++prepared; });
    auto* copy = runtime().CreateAsset<RewardInfo>("Copy");
    int ownPrepared = 0;
    copy->_prepareForRewardShow.AddListener([&] { ++ownPrepared; });

    copy->Copy(source);
    ASSERT_EQ(copy->Reward().size(), 2u);
    EXPECT_NE(copy->Reward()[0], source->Reward()[0]);
    EXPECT_EQ(copy->Reward()[1]->Count(), 8);
    EXPECT_EQ(copy->Reward()[1]->Reward(), type);
    // Writing 99 into the copied entry must leave the source's count at 3, which would fail if
    // both lists held the same pointers.
    copy->Reward()[0]->SetCount(99);
    EXPECT_EQ(source->Reward()[0]->Count(), 3);

    copy->PrepareForRewardShow();
    EXPECT_EQ(prepared, 1);
    // The listener added to the copy before copying is no longer reached, because the copy now
    // raises the source's event.
    EXPECT_EQ(ownPrepared, 0);
    // Wiring added through the copy reaches the same event object.
    int later = 0;
    copy->prepareForRewardShow().AddListener([&] { ++later; });
    source->PrepareForRewardShow();
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(later, 1);

    // Copying back does not make the two assets refer to each other endlessly.
    source->Copy(copy);
    source->PrepareForRewardShow();
    // The count rises by exactly one, from 2 to 3, so copying in both directions neither loops nor
    // notifies a listener twice.
    EXPECT_EQ(prepared, 3);
}

TEST_F(RewardData, CopyFromMissingInfoChangesNothing) {
    RewardType* type = MakeType(1);
    auto* info = runtime().CreateAsset<RewardInfo>("Info");
    info->_reward = {std::make_shared<RewardCount>(type, 2)};
    // Keeping the old pointer tells an untouched list from one rebuilt with equal entries.
    const std::shared_ptr<RewardCount> entry = info->Reward()[0];
    int prepared = 0;
    info->_prepareForRewardShow.AddListener([&] { ++prepared; });
    info->Copy(nullptr);
    ASSERT_EQ(info->Reward().size(), 1u);
    EXPECT_EQ(info->Reward()[0], entry);
    info->PrepareForRewardShow();
    EXPECT_EQ(prepared, 1);
}

TEST_F(RewardData, RewardGetedFiresAfterOneUnscaledSecondEvenWhilePaused) {
    auto* info = runtime().CreateAsset<RewardInfo>("Info");
    int geted = 0;
    info->_rewardGeted.AddListener([&] { ++geted; });
    // With a time scale of zero scaled time stands still, so only a delay measured in unscaled
    // time can run out.
    Time::SetTimeScale(0);
    info->OnRewardGeted();
    Step(45, 0.02f); // 0.9 s
    EXPECT_EQ(geted, 0);
    // Ten more steps bring the total to 55 * 0.02 = 1.1 s, past the one-second delay.
    Step(10, 0.02f);
    EXPECT_EQ(geted, 1);
    // Two further seconds show that one call raises the event once and does not repeat it.
    Step(100, 0.02f);
    EXPECT_EQ(geted, 1);
}

} // namespace

#include "missions/rewards/RewardsCountIsEmpty.h"

namespace QuestEngine {
namespace {

TEST_F(RewardData, RewardsCountIsEmptyFollowsItsSet) {
    auto* condition = runtime().CreateAsset<RewardsCountIsEmpty>("NoRewards");
    EXPECT_FALSE(condition->Value()) << "an unset set reads false, with an error";
    EXPECT_TRUE(log().Contains("_set") || log().Contains("set"));
    auto* set = runtime().CreateAsset<RewardCountRuntimeSet>("LastReward");
    condition->_set = set;
    EXPECT_TRUE(condition->Value());
    // The added entry has no reward type. It still makes the set non-empty, since the condition
    // depends on the entries present and not on what they would pay.
    set->Add(std::make_shared<RewardCount>());
    EXPECT_FALSE(condition->Value());
}

} // namespace
} // namespace QuestEngine
