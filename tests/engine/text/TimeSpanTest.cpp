/*
 * Checks TimeSpan, a signed 64-bit count of ticks. The first tests cover its parts, its totals and
 * arithmetic that stops at the ends of the range. The later ones cover its text, which ToString
 * and TryFormat write and Parse reads, with a final test that sends written text back through
 * Parse.
 */
#include "engine/text/TimeSpan.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Engine {
namespace {

TEST(TimeSpan, ComponentsAndTotals) {
    // The five parts run from days to milliseconds. Together they make 86400000 + 7200000 + 180000
    // + 4000 + 5 = 93784005 milliseconds.
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93784005.0);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 93784005.0 / 3600000.0);

    // In a negative span the parts carry the sign too: minus one and a half hours reads as -1 hour
    // and -30 minutes, not as -2 hours and 30 minutes.
    const TimeSpan back = TimeSpan::FromHours(-1.5);
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_EQ(back.Days(), 0);
    EXPECT_DOUBLE_EQ(back.TotalMinutes(), -90.0);
    EXPECT_EQ(back.Duration(), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0)); // parts may overflow into the next unit
}

TEST(TimeSpan, FromUnitsRoundToTheNearestTickAndSaturate) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.29).Ticks(), 2'900'000); // 0.29 * 1e7 is just below 2900000
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.25).Ticks(), -2'500);
    EXPECT_EQ(TimeSpan::FromDays(2), TimeSpan(2, 0, 0, 0));
    // A sixtieth of a minute is not exact in binary, and rounding to the nearest tick turns it
    // into exactly one second.
    EXPECT_EQ(TimeSpan::FromMinutes(1.0 / 60), TimeSpan(0, 0, 1));
    // Values too large for the tick count stop at the ends, and NaN becomes zero, so no input to
    // these functions fails.
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromHours(-std::numeric_limits<double>::infinity()), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::FromMinutes(std::nan("")), TimeSpan::Zero());
}

TEST(TimeSpan, ArithmeticSaturates) {
    const TimeSpan max = TimeSpan::MaxValue();
    const TimeSpan min = TimeSpan::MinValue();
    const TimeSpan tick(1);
    EXPECT_EQ(max + tick, max);
    EXPECT_EQ(min - tick, min);
    EXPECT_EQ(max - min, max);
    EXPECT_EQ(min - max, min);
    // INT64_MIN has no positive counterpart, so its negation stops at the maximum, one tick short
    // of the true magnitude. Duration meets the same case.
    EXPECT_EQ(-min, max);
    EXPECT_EQ(min.Duration(), max);
    // INT_MAX days are about 1.9e21 ticks, far beyond int64_t, so the constructor has to saturate
    // while it adds up the parts.
    EXPECT_EQ(TimeSpan(INT_MAX, 0, 0, 0), max);
    EXPECT_EQ(TimeSpan(INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN), min);
    TimeSpan sum = TimeSpan(1, 0, 0);
    sum += TimeSpan(0, 30, 0);
    sum -= TimeSpan(0, 0, 1);
    EXPECT_EQ(sum, TimeSpan(1, 29, 59));
    EXPECT_LT(-tick, TimeSpan::Zero());
}

TEST(TimeSpan, StandardFormats) {
    // "c" writes days only if there are some, sets them off with a dot, and gives a fraction
    // either seven digits or none. "g" pads neither days nor hours and drops trailing zeros. "G"
    // writes everything, even zero days. The smallest span has a magnitude one tick above the
    // largest, so its digits can't come from a negated int64_t.
    const struct {
        TimeSpan value;
        std::string_view c, g, G;
    } cases[] = {
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000", "1:2:03:04.5", "1:02:03:04.5000000"},
        {TimeSpan(0, 0, -1), "-00:00:01", "-0:00:01", "-0:00:00:01.0000000"},
        {TimeSpan(), "00:00:00", "0:00:00", "0:00:00:00.0000000"},
        {TimeSpan(1), "00:00:00.0000001", "0:00:00.0000001", "0:00:00:00.0000001"},
        {TimeSpan(12, 30, 0), "12:30:00", "12:30:00", "0:12:30:00.0000000"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807", "10675199:2:48:05.4775807",
         "10675199:02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808", "-10675199:2:48:05.4775808",
         "-10675199:02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.c);
        EXPECT_EQ(c.value.ToString("c"), c.c);
        EXPECT_EQ(c.value.ToString("g"), c.g);
        EXPECT_EQ(c.value.ToString("G"), c.G);
    }
}

TEST(TimeSpan, CustomFormats) {
    const TimeSpan span(1, 2, 3, 4, 500);
    // Separators have to be escaped or quoted, unlike in date formats. A percent sign lets a
    // single letter stand as a custom format.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"hh\\:mm\\:ss", "02:03:04"},
        {"d\\.hh", "1.02"},
        {"%d", "1"},
        {"%h", "2"},
        {"dddd", "0001"},
        {"mm' min'", "03 min"},
        {"fff", "500"},
        {"FFF", "5"},
        {"ss\\.FFFFFFF", "04.5"},
        {"\"-\"m", "-3"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(span.ToString(format), expected) << format;
    EXPECT_EQ(TimeSpan(0, 0, -90).ToString("m\\:ss"), "1:30"); // custom formats show no sign

    // The failures include a lone "h", an unescaped colon and letters repeated too often. As with
    // dates, ToString then returns the format itself.
    for (std::string_view format : {"h", "hh:mm", "hhh", "ddddddddd", "ffffffff", "'open", "%", "\\", "x"}) {
        EXPECT_FALSE(span.TryFormat(format)) << format;
        EXPECT_EQ(span.ToString(format), format);
    }
}

TEST(TimeSpan, ParseAcceptsTheConstantAndLenientForms) {
    // The number of parts decides their meaning: one is days, two are hours and minutes, three add
    // seconds, and four start with days. A dot before the hours marks days as well, so "1.02:03"
    // is one day, two hours and three minutes. The smallest span must be read without first
    // building its positive value.
    const std::pair<std::string_view, TimeSpan> cases[] = {
        {"1.02:03:04.5000000", TimeSpan(1, 2, 3, 4, 500)},
        {"1.02:03:04.5", TimeSpan(1, 2, 3, 4, 500)},
        {"00:00:00", TimeSpan()},
        {"-00:00:01", TimeSpan(0, 0, -1)},
        {"12:30", TimeSpan(12, 30, 0)},
        {"1:2:3", TimeSpan(1, 2, 3)},
        {"5", TimeSpan(5, 0, 0, 0)},
        {"-5", TimeSpan(-5, 0, 0, 0)},
        {"1:02:03:04", TimeSpan(1, 2, 3, 4)},
        {"1:02:03:04.25", TimeSpan(1, 2, 3, 4, 250)},
        {"1.02:03", TimeSpan(1, 2, 3, 0)},
        {"00:00:00.0000001", TimeSpan(1)},
        {" \t01:02:03 ", TimeSpan(1, 2, 3)},
        {"10675199.02:48:05.4775807", TimeSpan::MaxValue()},
        {"-10675199.02:48:05.4775808", TimeSpan::MinValue()},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TimeSpan::Parse(text), expected) << text;
}

TEST(TimeSpan, ParseRejectsPartsOutOfRangeAndOtherText) {
    // Parse doesn't carry parts over as the constructor does, so 60 minutes or 24 hours are
    // errors. It refuses an eighth fraction digit where the date parser rounds. The text ending in
    // 4775808 is one tick too large without a minus sign, and a leading plus is not accepted.
    for (std::string_view text : {"",
                                  " ",
                                  "-",
                                  "abc",
                                  "24:00:00",
                                  "00:60:00",
                                  "00:00:60",
                                  "1.24:00",
                                  "1:60",
                                  "10675200.00:00:00",
                                  "10675199.02:48:05.4775808",
                                  "00:00:00.12345678",
                                  "1.2.3",
                                  "1:2:3:4:5",
                                  "1.02:03:04.5 x",
                                  "+01:00",
                                  "1:",
                                  ":1",
                                  "1.",
                                  "01:02,5",
                                  "- 1",
                                  "99999999999"}) {
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
    }
}

TEST(TimeSpan, ConstantFormParsesBack) {
    // The values include both ends of int64_t, single ticks of either sign and the last tick
    // before a full day, where writing or reading is most likely to slip.
    for (int64_t ticks : {int64_t{0}, int64_t{1}, int64_t{-1}, TimeSpan::TicksPerDay - 1,
                          -TimeSpan::TicksPerDay, int64_t{123456789012345}, INT64_MAX, INT64_MIN}) {
        const TimeSpan span(ticks);
        EXPECT_EQ(TimeSpan::Parse(span.ToString()), span) << span.ToString();
        // "G" puts a colon after the days where the constant form has a dot, so this also checks
        // that Parse takes both.
        EXPECT_EQ(TimeSpan::Parse(span.ToString("G")), span) << span.ToString("G");
    }
}

} // namespace
} // namespace Engine
