/*
 * Tests a condition asset that is true while a stat's value is at or below a given fraction of its
 * maximum, and false with a log message when no stat is set.
 */
#include "progression/stats/StatIsLessThenPercent.h"

#include "StatTestSupport.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

class StatIsLessThenPercentTest : public StatTesting::StatFixture {};

TEST_F(StatIsLessThenPercentTest, TrueAtOrBelowTheFraction) {
    struct Case {
        float percent, value;
        bool expected;
    } cases[] = {{0.5f, 50, true}, {0.5f, 51, false}, {0.5f, 20, true}, {0.0f, 0, true}, {1.0f, 100, true}};
    StatType* stat = MakeStat("Health");
    auto* condition = runtime().CreateAsset<StatIsLessThenPercent>("HealthLow");
    condition->_stat = stat;
    // The maximum is 100, so a fraction of 0.5 puts the bound at 50: 50 is still true, 51 is not.
    for (const Case& c : cases) {
        condition->_percent = GameCore::FloatReference(c.percent);
        stat->current_value.ConstantValue = c.value;
        EXPECT_EQ(condition->Value(), c.expected) << c.percent << " " << c.value;
    }
}

TEST_F(StatIsLessThenPercentTest, WithoutAStatItIsFalseAndLogged) {
    auto* condition = runtime().CreateAsset<StatIsLessThenPercent>("Orphan");
    EXPECT_FALSE(condition->Value());
    EXPECT_TRUE(log().Contains("_stat"));
}

} // namespace
