/*
 * Checks the frame time statistics on no samples, on 1 to 100 and on a single one.
 */
#include "app/bot/RunRecorder.h"

#include <gtest/gtest.h>

using namespace App;

namespace {

TEST(FrameTimes, MeanNinetyNinthPercentileAndMax) {
    FrameTimes times;
    EXPECT_EQ(times.Mean(), 0);
    EXPECT_EQ(times.Percentile99(), 0);
    // Filled in falling order, so the percentile cannot lean on sorted input.
    for (int i = 100; i >= 1; --i)
        times.milliseconds.push_back(i);
    EXPECT_DOUBLE_EQ(times.Mean(), 50.5);
    EXPECT_EQ(times.Percentile99(), 99); // nearest rank: the 99th of 100
    EXPECT_EQ(times.Max(), 100);
    times.milliseconds = {3};
    EXPECT_EQ(times.Percentile99(), 3);
}

} // namespace
