/*
 * Checks when a fill need asks for its stat: the current value is compared with a fraction of the
 * stat's maximum at its present level, and a missing stat means no need plus a single error.
 */
#include "missions/needs/StatFillNeed.h"

#include "NeedsWorld.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace Engine;
using namespace QuestEngine;

namespace {

using StatFillNeeds = NeedsTesting::NeedsWorld;

// The limit itself counts as needed: at level 1 it is 0.25 * 100 = 25, so 25 is needed and 26 is
// not. At level 2 it is 0.25 * 110 = 27.5, so 27.5 is needed and 28 is not.
TEST_F(StatFillNeeds, AStatAtOrBelowItsFractionOfTheMaximumIsNeeded) {
    auto* need = runtime().CreateAsset<StatFillNeed>("HungerNeed");
    // The defaults are checked before the loop overwrites the fraction.
    EXPECT_FLOAT_EQ(need->_minStisfiedPercent.value(), 0.25f);
    EXPECT_EQ(need->CountFromFillStat(), 15);
    for (const auto& [level, value, fraction, needed] : {std::tuple{1, 25.0f, 0.25f, true},
                                                         {1, 26.0f, 0.25f, false},
                                                         {1, 0.0f, 0.25f, true},
                                                         {1, 100.0f, 1.0f, true},
                                                         {2, 27.5f, 0.25f, true},
                                                         {2, 28.0f, 0.25f, false}}) {
        need->stat = Stat("Hunger", level, value); // level 2: maximum 110
        need->_minStisfiedPercent = fraction;
        EXPECT_EQ(need->isNeed(), needed) << value << " at level " << level << ", fraction " << fraction;
    }
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

TEST_F(StatFillNeeds, WithoutAStatNothingIsNeededAndTheGapIsReportedOnce) {
    auto* need = runtime().CreateAsset<StatFillNeed>("HungerNeed");
    EXPECT_FALSE(need->isNeed());
    EXPECT_FALSE(need->isNeed());
    // Two queries, one error: the report is not repeated.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
}

} // namespace
