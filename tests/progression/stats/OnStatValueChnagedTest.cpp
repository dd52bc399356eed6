/*
 * Tests a component that reports how much a stat has changed, as the difference from its previous
 * value. The reporter needs one frame before it reports; later changes are written to the
 * fixture's event list as text and compared in order.
 */
#include "progression/stats/OnStatValueChnaged.h"

#include "StatTestSupport.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

class OnStatValueChnagedTest : public StatTesting::StatFixture {
protected:
    OnStatValueChnaged* MakeReporter(StatType* stat) {
        Engine::Entity* entity = Engine::Entity::Create("Reporter");
        auto* reporter = entity->AddComponent<OnStatValueChnaged>();
        reporter->_stat = stat;
        reporter->_onValueChanged.AddListener(
            [this](float change) { events.push_back(Engine::Format("change {0}", change)); });
        return reporter;
    }
};

TEST_F(OnStatValueChnagedTest, ReportsDifferencesFromTheEndOfTheFirstFrame) {
    StatType* stat = MakeStat("Health");
    stat->current_value.ConstantValue = 50.0f;
    MakeReporter(stat);
    stat->SetCurrent_value(48); // before its first frame: not reported, but the base of the next change
    Step();
    stat->SetCurrent_value(45);
    stat->SetCurrent_value(60);
    stat->SetCurrent_value(200); // clamped to 100
    // The base is 48, so the changes are 45 - 48 = -3, 60 - 45 = 15 and 100 - 60 = 40. The last
    // uses the clamped value, not 200.
    EXPECT_EQ(events, (Strings{"change -3", "change 15", "change 40"}));
}

TEST_F(OnStatValueChnagedTest, StopsListeningWhenDestroyed) {
    StatType* stat = MakeStat("Health");
    stat->current_value.ConstantValue = 50.0f;
    OnStatValueChnaged* reporter = MakeReporter(stat);
    Step();
    Engine::DestroyImmediate(&reporter->entity());
    stat->SetCurrent_value(45);
    EXPECT_TRUE(events.empty());
}

} // namespace
