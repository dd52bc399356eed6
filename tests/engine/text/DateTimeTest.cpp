/*
 * Checks DateTime as a count of ticks, ten million to the second, that starts at midnight on 1
 * January of year 1 and carries a kind beside it. The tests go from building and reading dates,
 * through arithmetic and comparison, to text. Text is tested in both directions: ToString and
 * TryFormat write it, Parse and ParseExact read it, and one test feeds written text back into the
 * readers. Equality looks at ticks alone, so wherever the kind matters it is checked on its own.
 * The tests of formatting and of reading written text share one constant date, Sample.
 */
#include "engine/text/DateTime.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Engine {
namespace {

// Held as int64_t because the sums made with it reach about 3.2e18. One day is 864000000000 ticks,
// so 1970-01-01, which is 719162 days after the start, comes to 621355968000000000.
constexpr int64_t Day = TimeSpan::TicksPerDay;

TEST(DateTime, ReadsLikeTheCalendar) {
    // The last day of a leap year with nearly full time parts, so a part that is cut short or
    // carried into its neighbour shows up at once.
    const DateTime date(2020, 12, 31, 23, 59, 58, 999);
    EXPECT_EQ(date.Year(), 2020);
    EXPECT_EQ(date.Month(), 12);
    EXPECT_EQ(date.Day(), 31);
    EXPECT_EQ(date.Hour(), 23);
    EXPECT_EQ(date.Minute(), 59);
    EXPECT_EQ(date.Second(), 58);
    EXPECT_EQ(date.Millisecond(), 999);
    EXPECT_EQ(date.DayOfYear(), 366);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(date.Date(), DateTime(2020, 12, 31));
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 23, 59, 58, 999));
    // From 1 January to 31 December of a leap year there are 365 whole days, one less than the day
    // of the year, and the time of day comes on top.
    EXPECT_EQ(date - DateTime(2020, 1, 1), TimeSpan(365, 23, 59, 58, 999));
    // The kind may directly follow the three date parts, without a time between them.
    EXPECT_EQ(DateTime(2020, 1, 1, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

// These tick counts are written out as literals, so an error shared by the conversions to and from
// ticks can't hide here as it could in a round trip.
TEST(DateTime, TicksOfKnownDates) {
    struct Known {
        int year, month, day;
        int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // Day zero is a Monday, so the weekday follows from the day number modulo 7: 1970-01-01 is day
    // 719162, which leaves 3 and gives Thursday. The row for 29 February pins the leap day itself,
    // as day 31 + 29 = 60 of its year.
    const Known cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 621355968000000000, DayOfWeek::Thursday, 1},
        {2000, 1, 1, 630822816000000000, DayOfWeek::Saturday, 1},
        {2000, 2, 29, 630873792000000000, DayOfWeek::Tuesday, 60},
        {2020, 1, 5, 637137792000000000, DayOfWeek::Sunday, 5},
        {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
    };
    for (const Known& k : cases) {
        const DateTime date(k.year, k.month, k.day);
        EXPECT_EQ(date.Ticks(), k.ticks) << k.year;
        EXPECT_EQ(date.DayOfWeek(), k.dayOfWeek) << k.year;
        EXPECT_EQ(date.DayOfYear(), k.dayOfYear) << k.year;
    }
    // The largest value is the last tick before the year 10000, not midnight of the last day.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31).Ticks() + Day - 1);
}

// Walks the calendar by counting, so the expected ticks come from adding days and not from the
// conversion under test. Only DaysInMonth decides when a month ends.
TEST(DateTime, EveryDayOfTheRangeRoundTrips) {
    int64_t ticks = 0;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The tick count advances in the same step as the day. If the two got out of step,
            // each later date would be compared with the wrong ticks.
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day, ticks += Day) {
                const DateTime date(ticks);
                if (date.Year() != year || date.Month() != month || date.Day() != day ||
                    DateTime(year, month, day).Ticks() != ticks) {
                    // FAIL leaves the test at once, so a broken conversion reports its first bad
                    // day and not millions of them.
                    FAIL() << year << "-" << month << "-" << day;
                }
            }
        }
    }
    // After the last day the count stands at midnight after the range, one tick past MaxTicks.
    // This also proves that the month lengths add up to the right total of 3652059 days.
    EXPECT_EQ(ticks, DateTime::MaxTicks + 1);
}

// A century year is a leap year only when 400 divides it, so 2000 is one while 1900 and 2100 are
// not.
TEST(DateTime, LeapYears) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
}

TEST(DateTime, TryCreateRejectsPartsOutOfRange) {
    struct Parts {
        int year, month, day, hour, minute, second, millisecond;
    };
    // Each row spoils one part and leaves the others valid, so a missing check can't be covered by
    // another one. The day limit depends on month and year: 29 February fails in 2019, and 31
    // fails in April.
    const Parts bad[] = {{0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},  {2020, 0, 1, 0, 0, 0, 0},
                         {2020, 13, 1, 0, 0, 0, 0}, {2019, 2, 29, 0, 0, 0, 0},  {2020, 4, 31, 0, 0, 0, 0},
                         {2020, 1, 0, 0, 0, 0, 0},  {2020, 1, 1, 24, 0, 0, 0},  {2020, 1, 1, 0, 60, 0, 0},
                         {2020, 1, 1, 0, 0, -1, 0}, {2020, 1, 1, 0, 0, 0, 1000}};
    for (const Parts& p : bad) {
        EXPECT_FALSE(DateTime::TryCreate(p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond))
            << p.year << "-" << p.month << "-" << p.day << " " << p.hour << ":" << p.minute << ":"
            << p.second;
    }
    EXPECT_EQ(DateTime::TryCreate(2020, 2, 29, 23, 59, 59, 999)->Millisecond(), 999);
    // FromTicks has the same contract as TryCreate: one tick outside either end gives an empty
    // result, while MaxTicks itself is accepted.
    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks, DateTimeKind::Utc)->Kind(), DateTimeKind::Utc);
    // The constructor ends the program on invalid parts, so parts that may be wrong have to go
    // through TryCreate. The death test runs the statement in a child process and matches the
    // message against its error output.
    EXPECT_DEATH((void)DateTime(2019, 2, 29), "invalid date");
}

TEST(DateTime, AddMonthsAndYearsKeepTheDayInTheMonth) {
    // Day 31 is chosen because shorter months force it down. The kind is set so that the test can
    // see whether arithmetic keeps it.
    const DateTime endOfJanuary(2020, 1, 31, 10, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(endOfJanuary.AddMonths(1), DateTime(2020, 2, 29, 10, 0, 0));
    // Thirteen months lead to February 2021, which has 28 days, so the day drops from 31 to 28.
    // Thirteen months back is December 2018, which has 31 days, so there the day stays.
    EXPECT_EQ(endOfJanuary.AddMonths(13), DateTime(2021, 2, 28, 10, 0, 0));
    EXPECT_EQ(endOfJanuary.AddMonths(-2), DateTime(2019, 11, 30, 10, 0, 0));
    EXPECT_EQ(endOfJanuary.AddMonths(-13), DateTime(2018, 12, 31, 10, 0, 0));
    // Needs its own check, because the comparisons above would pass with a different kind.
    EXPECT_EQ(endOfJanuary.AddMonths(1).Kind(), DateTimeKind::Local);
    // Adding a year to a leap day lands on 28 February, and adding four years finds 29 February
    // again.
    EXPECT_EQ(DateTime(2020, 2, 29).AddYears(1), DateTime(2021, 2, 28));
    EXPECT_EQ(DateTime(2020, 2, 29).AddYears(4), DateTime(2024, 2, 29));
    // Fractions count in full: one and a half days are 36 hours, which take 31 January 10:00 to 1
    // February 22:00.
    EXPECT_EQ(endOfJanuary.AddDays(1.5), DateTime(2020, 2, 1, 22, 0, 0));
    EXPECT_EQ(endOfJanuary.AddHours(-10), DateTime(2020, 1, 31));
    // One ten-millionth of a second is exactly one tick, the smallest step a date can take.
    EXPECT_EQ(endOfJanuary.AddSeconds(1e-7).Ticks(), endOfJanuary.Ticks() + 1);
    EXPECT_EQ(endOfJanuary.AddMilliseconds(0.29).Ticks(), endOfJanuary.Ticks() + 2900); // nearest tick
    EXPECT_EQ(endOfJanuary + TimeSpan(1, 0, 0) - TimeSpan(0, 30, 0), DateTime(2020, 1, 31, 10, 30, 0));
}

// Arithmetic that leaves the range stops at the nearer end and does not fail or wrap, so callers
// get a valid date whatever they add.
TEST(DateTime, ArithmeticClampsToTheRange) {
    const DateTime min = DateTime::MinValue();
    const DateTime max = DateTime::MaxValue();
    const DateTime mid(2020, 6, 15);
    EXPECT_EQ(max.AddTicks(1), max);
    EXPECT_EQ(min.AddTicks(-1), min);
    // The plain sum of these ticks would not fit in int64_t, so the limit has to be found without
    // computing that sum first.
    EXPECT_EQ(max.AddTicks(INT64_MAX), max);
    EXPECT_EQ(min.AddTicks(INT64_MIN), min);
    EXPECT_EQ(max + TimeSpan::MaxValue(), max);
    EXPECT_EQ(min - TimeSpan::MaxValue(), min);
    EXPECT_EQ(min + TimeSpan::MinValue(), min);
    // Subtracting the smallest span can't be done by negating it, because INT64_MIN has no
    // positive counterpart in int64_t. The result still has to go up to the maximum.
    EXPECT_EQ(min - TimeSpan::MinValue(), max);
    // An extreme month count must not overflow while the year is worked out.
    EXPECT_EQ(mid.AddMonths(INT_MAX), max);
    EXPECT_EQ(mid.AddMonths(INT_MIN), min);
    EXPECT_EQ(mid.AddYears(8000), max);
    EXPECT_EQ(mid.AddYears(-1'000'000), min);
    // Converting a double this large to an integer is undefined in C++, so the range has to be
    // tested on the double.
    EXPECT_EQ(mid.AddDays(1e300), max);
    EXPECT_EQ(mid.AddDays(-std::numeric_limits<double>::infinity()), min);
    // NaN has no direction to clamp in, so it counts as adding nothing.
    EXPECT_EQ(mid.AddSeconds(std::nan("")), mid);
    // The whole range of dates, about 3.2e18 ticks, fits in a TimeSpan, so the difference of two
    // dates is exact and needs no clamping.
    EXPECT_EQ(max - min, TimeSpan(DateTime::MaxTicks));
    EXPECT_EQ(min - max, TimeSpan(-DateTime::MaxTicks));
}

TEST(DateTime, ComparesTicksOnly) {
    // Two dates of different kinds are equal when their ticks are, and no conversion between time
    // zones takes place.
    EXPECT_EQ(DateTime(2020, 1, 1, DateTimeKind::Utc), DateTime(2020, 1, 1, DateTimeKind::Local));
    EXPECT_LT(DateTime(2020, 1, 1), DateTime(2020, 1, 1).AddTicks(1));
    EXPECT_GT(DateTime::MaxValue(), DateTime::MinValue());
}

// The values are picked to expose mistakes: month, day and second have one digit and show padding,
// hour 14 differs between the 12 and 24 hour clocks, and the seven fraction digits all differ.
const DateTime Sample = DateTime(2020, 1, 5, 14, 3, 7).AddTicks(1234567); // a Sunday

TEST(DateTime, StandardFormats) {
    // A format of one letter stands for a whole pattern, and an empty one acts as "G". Case
    // matters for d, f, g and t but not for m. The "GMT" of "r" and the "Z" of "u" are fixed text:
    // they appear here although Sample has no stated kind.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"d", "01/05/2020"},
        {"D", "Sunday, 05 January 2020"},
        {"f", "Sunday, 05 January 2020 14:03"},
        {"F", "Sunday, 05 January 2020 14:03:07"},
        {"g", "01/05/2020 14:03"},
        {"G", "01/05/2020 14:03:07"},
        {"", "01/05/2020 14:03:07"},
        {"M", "January 05"},
        {"m", "January 05"},
        {"o", "2020-01-05T14:03:07.1234567"},
        {"r", "Sun, 05 Jan 2020 14:03:07 GMT"},
        {"s", "2020-01-05T14:03:07"},
        {"t", "14:03"},
        {"T", "14:03:07"},
        {"u", "2020-01-05 14:03:07Z"},
        {"y", "2020 January"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(Sample.ToString(format), expected) << format;
    EXPECT_EQ(Sample.ToString(), "01/05/2020 14:03:07");
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    // The end of "o" depends on the kind: nothing for Unspecified, Z for Utc and an offset for
    // Local, which is written as zero.
    EXPECT_EQ(DateTime(2020, 1, 5, 14, 3, 7, DateTimeKind::Utc).ToString("o"),
              "2020-01-05T14:03:07.0000000Z");
    EXPECT_EQ(DateTime(2020, 1, 5, 14, 3, 7, DateTimeKind::Local).ToString("o"),
              "2020-01-05T14:03:07.0000000+00:00");
}

TEST(DateTime, CustomFormats) {
    // Half past midnight and noon are the hours at which a 12 hour clock must show 12 and not 0.
    const DateTime early(2005, 3, 9, 0, 30, 0);
    const DateTime noon(2005, 3, 9, 12, 0, 0);
    const DateTime utc(2020, 1, 5, 14, 3, 7, DateTimeKind::Utc);
    // A percent sign makes a lone letter a custom format: "d" is the short date, but "%d" gives 5.
    // More letters mean more padding, so "yyyyy" writes 02020. Small f keeps trailing zeros and
    // capital F drops them. Quotes and backslashes protect literal text.
    const struct {
        DateTime value;
        std::string_view format;
        std::string_view expected;
    } cases[] = {
        {Sample, "yyyy-MM-dd HH:mm:ss.fff", "2020-01-05 14:03:07.123"},
        {Sample, "h:mm tt", "2:03 PM"},
        {Sample, "hh t", "02 P"},
        {Sample, "ddd d MMM yy", "Sun 5 Jan 20"},
        {Sample, "dddd MMMM", "Sunday January"},
        {Sample, "%d", "5"},
        {Sample, "%M", "1"},
        {Sample, "yyyyy", "02020"},
        {Sample, "'Day' d", "Day 5"},
        {Sample, "\"at\" HH", "at 14"},
        {Sample, "\\d\\a\\y d", "day 5"},
        {Sample, "ss.FFF", "07.123"},
        {Sample, "FFFFFFF|fffffff|f", "1234567|1234567|1"},
        {Sample, "yyyy g", "2020 A.D."},
        {Sample, "z|zz|zzz|K", "+0|+00|+00:00|"},
        {utc, "HH:mm:ss K", "14:03:07 Z"},
        {utc, "ss.FFF", "07"}, // a zero fraction takes its point with it
        {utc, "ss.fff", "07.000"},
        {early, "hh:mm tt", "12:30 AM"},
        {early, "H:m", "0:30"},
        {early, "yy|%y", "05|5"},
        {noon, "%h tt", "12 PM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
}

TEST(DateTime, InvalidFormatsGiveTheFormatBack) {
    // The bad formats are unsupported single letters, an unclosed quote, eight fraction digits
    // where a tick has only seven, and a percent sign or backslash with nothing usable after it.
    for (std::string_view format : {"Q", "U", "'abc", "ffffffff", "%", "%%", "\\"}) {
        EXPECT_FALSE(Sample.TryFormat(format)) << format;
        // ToString can't report failure, so it returns the format itself. Code that needs to know
        // has to call TryFormat.
        EXPECT_EQ(Sample.ToString(format), format);
    }
}

TEST(DateTime, ParseAcceptsInvariantAndIsoForms) {
    const DateTime date(2020, 1, 2);
    const DateTime time(2020, 1, 2, 3, 4, 5);
    // With slashes the month comes first, unless a four-digit year leads. A two-digit year picks
    // its century: 20 becomes 2020 and 75 becomes 1975. Digits past the seventh of a fraction are
    // rounded, so .123456789 gives 1234568 ticks. Z and GMT set the kind to Utc, and an offset
    // sets it to Local.
    const struct {
        std::string_view text;
        DateTime expected;
        DateTimeKind kind;
    } cases[] = {
        {"01/02/2020 03:04:05", time, DateTimeKind::Unspecified},
        {"1/2/2020 3:04:05", time, DateTimeKind::Unspecified},
        {"1/2/2020", date, DateTimeKind::Unspecified},
        {"1/2/2020 3:04:05 PM", DateTime(2020, 1, 2, 15, 4, 5), DateTimeKind::Unspecified},
        {"12/31/2020 12:00 AM", DateTime(2020, 12, 31), DateTimeKind::Unspecified},
        {"12/31/2020 12:30 pm", DateTime(2020, 12, 31, 12, 30, 0), DateTimeKind::Unspecified},
        {"1/2/20", date, DateTimeKind::Unspecified},
        {"1/2/75", DateTime(1975, 1, 2), DateTimeKind::Unspecified},
        {"2020-01-02", date, DateTimeKind::Unspecified},
        {"2020/01/02", date, DateTimeKind::Unspecified},
        {"0001-01-01", DateTime(), DateTimeKind::Unspecified},
        {"2020-01-02T03:04:05", time, DateTimeKind::Unspecified},
        {"2020-01-02 03:04", DateTime(2020, 1, 2, 3, 4, 0), DateTimeKind::Unspecified},
        {"2020-01-02T03:04:05.1234567", time.AddTicks(1234567), DateTimeKind::Unspecified},
        {"2020-01-02T03:04:05.123", time.AddTicks(1230000), DateTimeKind::Unspecified},
        {"2020-01-02T03:04:05.123456789", time.AddTicks(1234568), DateTimeKind::Unspecified},
        {"2020-01-02T03:04:05Z", time, DateTimeKind::Utc},
        {"2020-01-02T03:04:05+02:00", time, DateTimeKind::Local}, // clock time kept as written
        {"2020-01-02T03:04:05-0530", time, DateTimeKind::Local},
        {" \t2020-01-02 \n", date, DateTimeKind::Unspecified},
        {"Thursday, 02 January 2020 03:04:05", time, DateTimeKind::Unspecified},
        {"Thu, 02 Jan 2020 03:04:05 GMT", time, DateTimeKind::Utc},
        {"January 2, 2020", date, DateTimeKind::Unspecified},
        {"2 Jan 2020", date, DateTimeKind::Unspecified},
        {"2020 January", DateTime(2020, 1, 1), DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::Parse(c.text);
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(parsed) << c.text;
        // Ticks and kind are compared apart, because equality of dates would let a wrong kind
        // pass.
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
}

TEST(DateTime, ParseRejectsWhatIsNotADate) {
    // Some of these are close to valid. "10:00" has no date, "13/01/2020" puts 13 in the month's
    // place, and 2 January 2020 was a Thursday, not a Monday. T joins a time only to the ISO form.
    // In the last text the eight nines round up to a full second, which lies past the end of the
    // range.
    for (std::string_view text : {"",
                                  "   ",
                                  "hello",
                                  "10:00",
                                  "13/01/2020",
                                  "02/30/2020",
                                  "2019-02-29",
                                  "2020-13-01",
                                  "0000-01-01",
                                  "2020-01-02T",
                                  "2020-01-02T25:00:00",
                                  "2020-01-02T10:60",
                                  "1/2/2020 13:00 PM",
                                  "1/2/2020 3:04:05 xyz",
                                  "Monday, 02 January 2020",
                                  "1/2/2020T10:00",
                                  "2020-01-02T03:04:05+15:00",
                                  "12345-01-01",
                                  "1/2/123",
                                  "2020-01-02 3:04:05 5",
                                  "9999-12-31T23:59:59.99999999"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, WrittenFormsParseBack) {
    // Covers both ends of the range, a full seven-digit fraction and all three kinds.
    const DateTime samples[] = {DateTime::MinValue(), DateTime::MaxValue(), Sample,
                                DateTime(2020, 2, 29, 23, 59, 59, 999, DateTimeKind::Utc),
                                DateTime(1999, 12, 31, 0, 0, 1, 0, DateTimeKind::Local)};
    for (const DateTime& value : samples) {
        // The formats in the first loop below write no fraction, so the expected value is cut down
        // to the whole second. It also loses its kind, which the comparison ignores.
        const DateTime seconds(value.Ticks() - value.Ticks() % TimeSpan::TicksPerSecond);
        // The "o" form carries seven fraction digits and the kind, so it is the one from which
        // everything must come back.
        const auto roundTrip = DateTime::Parse(value.ToString("o"));
        ASSERT_TRUE(roundTrip) << value.ToString("o");
        EXPECT_EQ(roundTrip->Ticks(), value.Ticks());
        EXPECT_EQ(roundTrip->Kind(), value.Kind());
        for (std::string_view format : {"G", "F", "s", "u", "r"}) {
            EXPECT_EQ(DateTime::Parse(value.ToString(format)), seconds) << value.ToString(format);
            EXPECT_EQ(DateTime::ParseExact(value.ToString(format), format), seconds) << format;
        }
        // The second format has no separators. ParseExact can split it only by taking as many
        // digits as there are letters: four for the year, two for each part down to the second,
        // then seven for the fraction.
        for (std::string_view format : {"o", "yyyyMMddHHmmssfffffff"}) {
            EXPECT_EQ(DateTime::ParseExact(value.ToString(format), format), value) << format;
        }
    }
}

TEST(DateTime, ParseExactFollowsTheFormat) {
    // Parts the format doesn't name take the values of the first moment, so "2:03 PM" falls on 1
    // January of year 1. FFF may match nothing, and then its point may be absent too. Names of
    // days and months match in any case.
    const struct {
        std::string_view text;
        std::string_view format;
        DateTime expected;
    } cases[] = {
        {"2020-01-05 14:03:07.123", "yyyy-MM-dd HH:mm:ss.fff", DateTime(2020, 1, 5, 14, 3, 7, 123)},
        {"5/1/20", "d/M/yy", DateTime(2020, 1, 5)},
        {"sun 5 JAN 2020", "ddd d MMM yyyy", DateTime(2020, 1, 5)},
        {"2:03 PM", "h:mm tt", DateTime(1, 1, 1, 14, 3, 0)},
        {"12:00 am", "hh:mm tt", DateTime()},
        {"07", "ss.FFF", DateTime(1, 1, 1, 0, 0, 7)},
        {"07.5", "ss.FFF", DateTime(1, 1, 1, 0, 0, 7, 500)},
        {"January 05", "M", DateTime(1, 1, 5)},
        {"2020 A.D.", "yyyy g", DateTime(2020, 1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTime::ParseExact(c.text, c.format), c.expected) << c.format;
    // The suffix sets the kind: Z gives Utc, and an offset gives Local.
    EXPECT_EQ(DateTime::ParseExact("2020-01-05T14:03:07.1234567Z", "o")->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseExact("2020-01-05 14:03:07Z", "u")->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseExact("14 +02:00", "HH zzz")->Kind(), DateTimeKind::Local);

    // ParseExact is strict about widths, so "MM" refuses a single digit, and text left over at the
    // end is an error. Parts must also agree: 5 January 2020 was no Monday, hour 13 can't go with
    // PM, and two different years contradict each other.
    const std::pair<std::string_view, std::string_view> rejected[] = {
        {"2020-1-05", "yyyy-MM-dd"},
        {"20-01-05", "yyyy-MM-dd"},
        {"2020-01-05x", "yyyy-MM-dd"},
        {"2020-02-30", "yyyy-MM-dd"},
        {"Mon 5 Jan 2020", "ddd d MMM yyyy"},
        {"13:00 PM", "HH:mm tt"},
        {"2020 2021", "yyyy yyyy"},
        {"2020", "Q"},
        {"07.12", "ss.f"},
    };
    for (const auto& [text, format] : rejected)
        EXPECT_FALSE(DateTime::ParseExact(text, format)) << text;
}

} // namespace
} // namespace Engine
