/*
 * Tests a component that takes a fixed amount from a stat once per period of scaled time, and
 * raises its own event instead when the stat is already empty. MakeConsumer wires one up and
 * counts that event in empties, and Step moves the frames on.
 */
#include "progression/stats/StatConsumer.h"

#include "StatTestSupport.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

class StatConsumerTest : public StatTesting::StatFixture {
protected:
    StatConsumer* MakeConsumer(StatType* stat, float period, float amount) {
        auto* consumer = Engine::Entity::Create("Consumer")->AddComponent<StatConsumer>();
        consumer->_stat = stat;
        consumer->consume_time.ConstantValue = period;
        consumer->consumeValue.ConstantValue = amount;
        consumer->_onStatEmpty.AddListener([this] { ++empties; });
        return consumer;
    }
    // Kept apart from events, where Record writes the stat's own "empty" line.
    int empties = 0;
};

TEST_F(StatConsumerTest, ConsumesOncePerPeriodOfScaledTime) {
    struct Case {
        float timeScale, expectedValue;
    } cases[] = {{1.0f, 55.0f}, {0.5f, 80.0f}, {0.0f, 100.0f}};
    // At scale 1 the frames make 10 s, but 55 is 100 - 9 * 5: the tenth consumption has not come
    // by the last frame. At 0.5 they make 5 s and four consumptions.
    for (const Case& c : cases) {
        Engine::Time::SetTimeScale(c.timeScale);
        StatType* stat = MakeStat("Food");
        stat->current_value.ConstantValue = 100.0f;
        StatConsumer* consumer = MakeConsumer(stat, 1.0f, 5.0f);
        // 40 frames of 0.25 s: the first consumption once a full period has passed, then one per period.
        Step(40, 0.25f);
        EXPECT_FLOAT_EQ(stat->Current_value(), c.expectedValue) << "time scale " << c.timeScale;
        Engine::DestroyImmediate(&consumer->entity());
    }
    EXPECT_EQ(empties, 0);
}

TEST_F(StatConsumerTest, AnEmptyStatRaisesStatEmptyOncePerPeriodAndIsNotConsumed) {
    StatType* stat = MakeStat("Water");
    stat->current_value.ConstantValue = 2.0f;
    Record(stat);
    MakeConsumer(stat, 1.0f, 5.0f);
    // Five frames reach 1.25 s. Of the 5 asked for only 2 can be taken, as the stat stops at 0.
    Step(5, 0.25f); // the first period: 2 -> 0
    EXPECT_EQ(events, (Strings{"empty", "value 0", "percentage 0"}));
    EXPECT_EQ(empties, 0);
    Step(12, 0.25f); // three more periods at 0
    EXPECT_EQ(empties, 3);
    // Still the three lines of the first period, so the periods at 0 did not write to the stat.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(StatConsumerTest, WithoutAStatItLogsAndDoesNothing) {
    MakeConsumer(nullptr, 1.0f, 1.0f);
    Step(10, 0.25f);
    EXPECT_TRUE(log().Contains("_stat is not set"));
    EXPECT_EQ(empties, 0);
}

} // namespace
