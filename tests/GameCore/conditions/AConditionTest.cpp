/*
 * Evaluates condition assets and compares their answers with tables or with sources that change
 * between calls. Conditions read variables, sets, the clock, the application or other conditions
 * anew each time, so the same asset can answer differently without being rewired. In the cases
 * tried here, a source that was left unset is logged and read as false, which an inverted entry of
 * AndCondition then turns into true.
 */
#include "GameCore/conditions/AndCondition.h"
#include "GameCore/conditions/BoolVariabaleCondition.h"
#include "GameCore/conditions/DateTimeLessNowInTimeSpanIntervalCondition.h"
#include "GameCore/conditions/FloatMoreCondition.h"
#include "GameCore/conditions/IntEqualseCondition.h"
#include "GameCore/conditions/IntLessCondition.h"
#include "GameCore/conditions/IntMoreCondition.h"
#include "GameCore/conditions/InternetReachabilityCondition.h"
#include "GameCore/conditions/RuntimeSetIsEmpty.h"
#include "GameCore/conditions/TimeSpanIsZeroCondition.h"
#include "GameCore/references/IntRuntimeSet.h"
#include "RuntimeFixture.h"
#include "engine/services/FakeApplication.h"
#include "engine/services/ServiceRegistry.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace GameCore;

namespace {

using Reachability = Engine::NetworkReachability;

class ConditionTest : public Engine::Testing::RuntimeFixture {};

// A fixed answer that counts how often it was asked.
class CountingCondition : public ACondition {
public:
    bool answer = true;
    int asked = 0;
    bool Value() override {
        ++asked;
        return answer;
    }
};

class IntSetIsEmpty : public RuntimeSetIsEmpty<int> {
public:
    Engine::Ref<IntRuntimeSet> _set;
    // Null when `_set` was left empty; the base class then logs and answers false, as the last
    // test shows.
    RuntimeSet<int>* set() override { return _set.get(); }
};

TEST_F(ConditionTest, IntComparisonsAtTheBoundaries) {
    struct Case {
        int first, second;
        bool equal, less, more;
    };
    // In each row exactly one of the three holds. The last row spans the whole int range:
    // INT32_MIN - INT32_MAX does not fit an int, so a comparison done by subtraction would
    // overflow there.
    const std::vector<Case> cases = {
        {3, 5, false, true, false},
        {5, 3, false, false, true},
        {4, 4, true, false, false},
        {-1, 0, false, true, false},
        {INT32_MIN, INT32_MAX, false, true, false},
    };
    auto* equal = runtime().CreateAsset<IntEqualseCondition>("Equal");
    auto* less = runtime().CreateAsset<IntLessCondition>("Less");
    auto* more = runtime().CreateAsset<IntMoreCondition>("More");
    for (const Case& c : cases) {
        equal->first = less->first = more->first = IntReference(c.first);
        equal->second = less->second = more->second = IntReference(c.second);
        SCOPED_TRACE(std::to_string(c.first) + " vs " + std::to_string(c.second));
        EXPECT_EQ(equal->Value(), c.equal);
        EXPECT_EQ(less->Value(), c.less);
        // Uses the conversion to bool, so this second way to evaluate a condition is covered too.
        EXPECT_EQ(static_cast<bool>(*more), c.more);
    }
}

TEST_F(ConditionTest, ReferencesAreReadAtEveryEvaluation) {
    auto* coins = runtime().CreateAsset<FloatVariable>("Coins");
    auto* more = runtime().CreateAsset<FloatMoreCondition>("EnoughCoins");
    more->first.Variable = coins;
    more->second = FloatReference(10.0f);
    // 10 is not more than 10, but 10.5 is. Both numbers are exact in a float, so rounding does not
    // blur the boundary.
    coins->SetValue(10.0f);
    EXPECT_FALSE(more->Value());
    coins->SetValue(10.5f);
    EXPECT_TRUE(more->Value());

    auto* flag = runtime().CreateAsset<BoolVariable>("Flag");
    auto* isSet = runtime().CreateAsset<BoolVariabaleCondition>("FlagIsSet");
    isSet->variable = flag;
    // The variable is wired but was never given a value, and its initial value reads false.
    EXPECT_FALSE(isSet->Value());
    flag->SetValue(true);
    EXPECT_TRUE(isSet->Value());
}

TEST_F(ConditionTest, TimeSpanIsZeroOnlyForExactlyZero) {
    auto* span = runtime().CreateAsset<TimeSpanVariable>("Cooldown");
    auto* isZero = runtime().CreateAsset<TimeSpanIsZeroCondition>("CooldownOver");
    isZero->variable = span;
    span->SetValue(Engine::TimeSpan::Zero());
    EXPECT_TRUE(isZero->Value());
    span->SetValue(Engine::TimeSpan(0, 0, 1));
    EXPECT_FALSE(isZero->Value());
    // A negative span is not zero either, so the condition cannot be used to ask whether a span
    // has run out or gone below.
    span->SetValue(Engine::TimeSpan(0, 0, -1));
    EXPECT_FALSE(isZero->Value());
}

TEST_F(ConditionTest, DatePlusSpanMustBeStrictlyBeforeNow) {
    auto* date = runtime().CreateAsset<DateTimeVariable>("LastGift");
    auto* span = runtime().CreateAsset<TimeSpanVariable>("GiftInterval");
    auto* passed = runtime().CreateAsset<DateTimeLessNowInTimeSpanIntervalCondition>("GiftReady");
    passed->dateTimeVariable = date;
    passed->timeSpanVariable = span;
    // Now() follows the clock that the fixture moves with Advance, so time passes only where the
    // test says so and the second-exact checks are stable.
    date->SetValue(Engine::DeviceClock::Now());
    span->SetValue(Engine::TimeSpan(1, 0, 0));

    EXPECT_FALSE(passed->Value());
    // Measured from the stored date, the checks fall at 0:00:00, 0:59:59, 1:00:00 and 1:00:01.
    // With a span of one hour only the last lies strictly beyond it.
    clock().Advance(Engine::TimeSpan(0, 59, 59));
    EXPECT_FALSE(passed->Value());
    clock().Advance(Engine::TimeSpan(0, 0, 1)); // exactly date + span: not yet passed
    EXPECT_FALSE(passed->Value());
    clock().Advance(Engine::TimeSpan(0, 0, 1));
    EXPECT_TRUE(passed->Value());
}

TEST_F(ConditionTest, ReachabilityEqualsTheAuthoredState) {
    auto fake = std::make_unique<Engine::FakeApplication>();
    // Ownership moves to the registry on the next line, so this plain pointer is kept to change
    // the state later. It is valid only while the registry holds the fake.
    Engine::FakeApplication* application = fake.get();
    runtime().System<Engine::ServiceRegistry>().SetApplication(std::move(fake));
    auto* online = runtime().CreateAsset<InternetReachabilityCondition>("OnWifi");
    online->_networkRechability = Reachability::ReachableViaLocalAreaNetwork;

    for (Reachability state : {Reachability::NotReachable, Reachability::ReachableViaCarrierDataNetwork,
                               Reachability::ReachableViaLocalAreaNetwork}) {
        application->reachability = state;
        // The match is exact and does not mean "online at all": the carrier network is reachable
        // too but answers false here.
        EXPECT_EQ(online->Value(), state == Reachability::ReachableViaLocalAreaNetwork);
    }
}

TEST_F(ConditionTest, AndConditionIsTrueWhenEmptyAndStopsAtTheFirstFalse) {
    auto* all = runtime().CreateAsset<AndCondition>("All");
    // With no entries, nothing can be false, so the empty list passes.
    EXPECT_TRUE(all->Value());

    auto* yes = runtime().CreateAsset<CountingCondition>("Yes");
    auto* no = runtime().CreateAsset<CountingCondition>("No");
    auto* after = runtime().CreateAsset<CountingCondition>("After");
    no->answer = false;
    // Each entry pairs a condition with its inverse flag. The three entries count as true, false
    // turned to true, and true, so the evaluation goes through to the last one.
    all->_conditions = {{yes, false}, {no, true}, {after, false}};
    EXPECT_TRUE(all->Value()); // the inverted false entry counts as true
    EXPECT_EQ(after->asked, 1);

    // Without the flag the second entry's false stands and ends the evaluation. The counts below
    // are totals over both passes: the first two conditions were asked twice, the last only in the
    // pass before.
    all->_conditions[1]._inverse = false;
    EXPECT_FALSE(all->Value());
    EXPECT_EQ(yes->asked, 2);
    EXPECT_EQ(no->asked, 2);
    EXPECT_EQ(after->asked, 1); // not asked after the first false
}

TEST_F(ConditionTest, RuntimeSetIsEmptyFollowsTheSet) {
    auto* set = runtime().CreateAsset<IntRuntimeSet>("Pending");
    auto* empty = runtime().CreateAsset<IntSetIsEmpty>("NothingPending");
    empty->_set = set;
    EXPECT_TRUE(empty->Value());
    set->Add(7);
    EXPECT_FALSE(empty->Value());
    // 7 was added once, so one Remove leaves the set empty again.
    set->Remove(7);
    EXPECT_TRUE(empty->Value());
}

TEST_F(ConditionTest, UnsetFieldsAreLoggedAndReadFalse) {
    auto* isSet = runtime().CreateAsset<BoolVariabaleCondition>("Unwired");
    EXPECT_FALSE(isSet->Value());
    EXPECT_TRUE(log().Contains("'variable' is not set"));

    auto* all = runtime().CreateAsset<AndCondition>("Gaps");
    all->_conditions = {{{}, true}};
    EXPECT_TRUE(all->Value()); // a missing condition reads false, inverted: true
    EXPECT_TRUE(log().Contains("'_condition' is not set"));

    auto* empty = runtime().CreateAsset<IntSetIsEmpty>("NoSet");
    // A missing set is not taken for an empty one: the answer is false, although an empty set
    // answers true.
    EXPECT_FALSE(empty->Value());
    EXPECT_TRUE(log().Contains("'set' is not set"));
}

} // namespace
