/*
 * Converts between calendar parts and a single count of 100 ns ticks, and does date arithmetic and
 * formatting on that count. Parts are validated in one place and turned into a day number plus a
 * time of day; the getters divide the ticks and, for calendar parts, run the day number back
 * through the inverse conversion. Additions clamp to the supported range instead of failing.
 * Formatting tokenizes the pattern first, then appends the text of one token after another.
 */
#include "engine/text/DateTime.h"

#include "engine/text/internal/DateTimePattern.h"
#include "engine/text/internal/TextInternal.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

namespace Engine {

using namespace TextInternal;

namespace {

// Leap days make up the excess over 365 per year: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr int64_t DaysPer400Years = 146097;
constexpr int64_t DaysPer100Years = 36524;
constexpr int64_t DaysPer4Years = 1461;

// Entry m holds the days before month m + 1, so month m starts at entry m - 1. The thirteenth
// entry is the length of the year, which lets December be handled like the other months.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const std::array<int, 13>& DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

// Days from 0001-01-01 to the given valid date.
int64_t DayNumber(int year, int month, int day) {
    // Counts the whole years before this one with their leap days, then the days within the year.
    // For 2000-03-01: 1999 * 365 + 499 - 19 + 4 = 730119, plus 60 for January and February, plus 1
    // - 1, gives 730179.
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[static_cast<size_t>(month - 1)] + day - 1;
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear; // 1..366
};

// Inverse of DayNumber: peels off whole 400, 100, 4 and 1 year blocks, largest first. Day 730484
// leaves 146096 after four 400-year blocks; the century quotient 4 is cut to 3, 24 four-year
// blocks follow, and the year quotient 4 is cut to 3 as well. That gives 1600 + 300 + 96 + 3 + 1 =
// 2000 with 365 days left, which is December 31.
CivilDate FromDayNumber(int64_t days) {
    const int64_t y400 = days / DaysPer400Years;
    days -= y400 * DaysPer400Years;
    int64_t y100 = days / DaysPer100Years;
    if (y100 == 4) y100 = 3; // the last day of a leap 400-year cycle
    days -= y100 * DaysPer100Years;
    const int64_t y4 = days / DaysPer4Years;
    days -= y4 * DaysPer4Years;
    int64_t y1 = days / 365;
    if (y1 == 4) y1 = 3; // the last day of a leap 4-year cycle
    days -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& table = DaysToMonth(year);
    int month = 1;
    // Ends by month 12 at the latest, because the remaining days are below the year length in the
    // last entry.
    while (days >= table[static_cast<size_t>(month)])
        ++month;
    return {year, month, static_cast<int>(days - table[static_cast<size_t>(month - 1)] + 1),
            static_cast<int>(days + 1)};
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second,
                               int millisecond) {
    // Year and month must be checked before the day, since DaysInMonth asserts both and uses the
    // month as a table index.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    return DayNumber(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Lets a constructor use TicksOf in its initializer list. Where asserts are compiled out, invalid
// parts become tick 0, that is 0001-01-01.
int64_t AssertValid(std::optional<int64_t> ticks) {
    assert(ticks && "invalid date or time parts; use DateTime::TryCreate for values from outside");
    return ticks.value_or(0);
}

void AppendOffset(std::string& out, int count) {
    // No time-zone data: every offset reads as zero.
    out += count == 1 ? "+0" : count == 2 ? "+00" : "+00:00";
}

// Appends the text of one token. The caller passes the calendar date already split, so a pattern
// with several date fields does that conversion once.
void FormatToken(std::string& out, const DateTimeToken& token, const DateTime& value, const CivilDate& date) {
    const int count = token.count;
    // Runs longer than two letters are treated like two, so "HHH" writes the same as "HH".
    const int padded = count < 2 ? count : 2;
    const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    switch (token.letter) {
    case 0:
        out += token.literal;
        break;
    case 'y':
        if (count <= 2) {
            AppendDigits(out, static_cast<uint64_t>(date.year % 100), count);
        } else {
            AppendDigits(out, static_cast<uint64_t>(date.year), count);
        }
        break;
    case 'M':
        if (count <= 2) {
            AppendDigits(out, static_cast<uint64_t>(date.month), count);
        } else {
            const auto& names = count == 3 ? MonthAbbreviations : MonthNames;
            out += names[static_cast<size_t>(date.month - 1)];
        }
        break;
    case 'd':
        if (count <= 2) {
            AppendDigits(out, static_cast<uint64_t>(date.day), count);
        } else {
            const auto& names = count == 3 ? DayAbbreviations : DayNames;
            out += names[static_cast<size_t>(value.DayOfWeek())];
        }
        break;
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    case 'h': {
        const int hour = value.Hour() % 12;
        AppendDigits(out, static_cast<uint64_t>(hour == 0 ? 12 : hour), padded);
        break;
    }
    case 'H':
        AppendDigits(out, static_cast<uint64_t>(value.Hour()), padded);
        break;
    case 'm':
        AppendDigits(out, static_cast<uint64_t>(value.Minute()), padded);
        break;
    case 's':
        AppendDigits(out, static_cast<uint64_t>(value.Second()), padded);
        break;
    case 'f':
    case 'F': {
        // The fraction has seven digits, and dropping the low ones truncates instead of rounding:
        // 1234567 ticks with "fff" give 123.
        int64_t digits = fraction;
        for (int i = count; i < 7; ++i)
            digits /= 10;
        int shown = count;
        if (token.letter == 'F') {
            // The capital form drops trailing zeros. With "FFF", 1200000 ticks become 120, then 12
            // with two digits shown.
            while (shown > 0 && digits % 10 == 0) {
                digits /= 10;
                --shown;
            }
            if (shown == 0) {
                // A zero fraction drops the separator written before it ("ss.FFF" gives "07").
                if (!out.empty() && out.back() == '.') out.pop_back();
                break;
            }
        }
        AppendDigits(out, static_cast<uint64_t>(digits), shown);
        break;
    }
    case 't':
        out += value.Hour() < 12 ? (count == 1 ? "A" : "AM") : (count == 1 ? "P" : "PM");
        break;
    case 'z':
        AppendOffset(out, count);
        break;
    case 'K':
        // An unspecified kind writes nothing, which ParseExact accepts for K as well.
        if (value.Kind() == DateTimeKind::Utc) {
            out += 'Z';
        } else if (value.Kind() == DateTimeKind::Local) {
            AppendOffset(out, 3);
        }
        break;
    case 'g':
        out += "A.D.";
        break;
    default:
        assert(false && "the tokenizer yields only known letters");
    }
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    assert(ticks >= 0 && ticks <= MaxTicks &&
           "ticks out of range; use DateTime::FromTicks for outside values");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

// The other constructors taking date parts delegate here, so the validity check happens once.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(AssertValid(TicksOf(year, month, day, hour, minute, second, millisecond))), kind_(kind) {}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second, millisecond);
    if (!ticks) return std::nullopt;
    return DateTime(*ticks, kind);
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

// A century year is leap only when divisible by 400: 2000 is, 1900 is not.
bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    assert(year >= 1 && year <= 9999 && month >= 1 && month <= 12);
    const auto& table = DaysToMonth(year);
    return table[static_cast<size_t>(month)] - table[static_cast<size_t>(month - 1)];
}

int DateTime::Year() const {
    return FromDayNumber(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return FromDayNumber(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return FromDayNumber(ticks_ / TimeSpan::TicksPerDay).day;
}
int DateTime::DayOfYear() const {
    return FromDayNumber(ticks_ / TimeSpan::TicksPerDay).dayOfYear;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

// Removing the remainder of the day rounds down to midnight, as ticks are never negative in a
// valid value.
DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

// The other Add functions that take a fractional unit end here. The sum must not wrap around
// before it is clamped, or a huge addition could land at the wrong end of the range.
DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(ClampTicks(SaturatingAdd(ticks_, ticks)), kind_);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(ScaleToInt64(milliseconds, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(ScaleToInt64(seconds, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(ScaleToInt64(minutes, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(ScaleToInt64(hours, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double days) const {
    return AddTicks(ScaleToInt64(days, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    const CivilDate date = FromDayNumber(ticks_ / TimeSpan::TicksPerDay);
    // Numbers months from year 0, so 0001-01 is 12 and 9999-12 is 9999 * 12 + 11. From 2020-01-31,
    // one month on is 24241, which splits into year 2020 and month 2, and the day drops from 31 to
    // 29. The 64-bit sum holds even for extreme arguments.
    const int64_t index = int64_t{date.year} * 12 + (date.month - 1) + months;
    // Past either end the result is the limit itself, so the time of day is not kept there.
    if (index < 12) return DateTime(0, kind_);
    if (index > 9999 * 12 + 11) return DateTime(MaxTicks, kind_);
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DayNumber(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay,
                    kind_);
}

DateTime DateTime::AddYears(int years) const {
    // Beyond ±10000 years every result clamps, so the month count cannot overflow.
    const int limited = std::clamp(years, -10000, 10000);
    return AddMonths(limited * 12);
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    return TryFormat(format).value_or(std::string(format));
}

// The whole pattern is tokenized before anything is written, so an invalid one yields no partial
// text.
std::optional<std::string> DateTime::TryFormat(std::string_view format) const {
    std::vector<DateTimeToken> tokens;
    if (!TokenizeDateTimeFormat(format, tokens)) return std::nullopt;
    const CivilDate date = FromDayNumber(ticks_ / TimeSpan::TicksPerDay);
    std::string out;
    for (const DateTimeToken& token : tokens)
        FormatToken(out, token, *this, date);
    return out;
}

} // namespace Engine
