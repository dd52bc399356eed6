#include "app/bot/BotView.h"

#include "app/bot/RunRecorder.h"

#include <gtest/gtest.h>
#include <string>

using namespace App;

namespace {

TEST(BotView, ReadsNamesAndTextsAsAPersonSeesThem) {
    const struct {
        const char* name;
        const char* kind;
    } kinds[] = {
        {"Wolf", "Wolf"},
        {"Wolf(Clone)", "Wolf"},
        {"Wolf-1234", "Wolf"},
        {"Wolf(Clone)-17", "Wolf"},
        {"Rabbit2", "Rabbit"},
        {"1234", "1234"},
        {"", ""},
        {"Big-Wolf", "Big-Wolf"},
    };
    for (const auto& c : kinds)
        EXPECT_EQ(KindOf(c.name), c.kind) << c.name;
    EXPECT_EQ(StripTags("<b><color=#00FF00>Partner</color></b> 1/2"), "Partner 1/2");
    EXPECT_EQ(StripTags("a < b"), "a ");
    EXPECT_EQ(Lower("Collect Apples"), "collect apples");
}

TEST(FrameTimes, MeanNinetyNinthPercentileAndMax) {
    FrameTimes times;
    EXPECT_EQ(times.Mean(), 0);
    EXPECT_EQ(times.Percentile99(), 0);
    for (int i = 100; i >= 1; --i)
        times.milliseconds.push_back(i);
    EXPECT_DOUBLE_EQ(times.Mean(), 50.5);
    EXPECT_EQ(times.Percentile99(), 99); // nearest rank: the 99th of 100
    EXPECT_EQ(times.Max(), 100);
    times.milliseconds = {3};
    EXPECT_EQ(times.Percentile99(), 3);
}

} // namespace
