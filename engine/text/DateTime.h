#pragma once

#include "engine/text/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What a date-time's clock reading refers to. A tag only: the host has no time-zone data and never
/// converts between kinds.
enum class DateTimeKind { Unspecified, Local, Utc };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day in the proleptic Gregorian calendar, 0001-01-01 00:00:00 to 9999-12-31
/// 23:59:59.9999999, counted in 100 ns ticks from the start.
///
/// Arithmetic never leaves the range: every Add function and operator clamps its result to MinValue() or
/// MaxValue(). The kind travels with the value but takes no part in comparisons or arithmetic. Text
/// follows the .NET invariant culture (English names, month-first dates, 24-hour general form).
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    /// 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    /// `ticks` must lie in [0, MaxTicks] (asserted); use FromTicks for values read from outside.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// The parts must form a valid date and time (asserted); use TryCreate for values from outside.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// Empty unless year 1..9999, month 1..12, day within the month, hour 0..23, minute and second 0..59,
    /// millisecond 0..999.
    [[nodiscard]] static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                                           int minute = 0, int second = 0,
                                                           int millisecond = 0,
                                                           DateTimeKind kind = DateTimeKind::Unspecified);
    /// Empty unless `ticks` lies in [0, MaxTicks].
    [[nodiscard]] static std::optional<DateTime> FromTicks(int64_t ticks,
                                                           DateTimeKind kind = DateTimeKind::Unspecified);

    [[nodiscard]] static constexpr DateTime MinValue() { return DateTime(); }
    [[nodiscard]] static DateTime MaxValue() { return DateTime(MaxTicks); }

    [[nodiscard]] static bool IsLeapYear(int year);
    /// Days in `month` (1..12) of `year` (1..9999); both asserted.
    [[nodiscard]] static int DaysInMonth(int year, int month);

    [[nodiscard]] int64_t Ticks() const { return ticks_; }
    [[nodiscard]] DateTimeKind Kind() const { return kind_; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    [[nodiscard]] int Millisecond() const;
    [[nodiscard]] Engine::DayOfWeek DayOfWeek() const;
    /// 1..366.
    [[nodiscard]] int DayOfYear() const;
    /// The same day at 00:00:00, same kind.
    [[nodiscard]] DateTime Date() const;
    /// Time since midnight.
    [[nodiscard]] TimeSpan TimeOfDay() const;

    /// Each returns a new value clamped to [MinValue(), MaxValue()], same kind. Fractional units round
    /// to the nearest tick; a NaN adds nothing.
    [[nodiscard]] DateTime AddTicks(int64_t ticks) const;
    [[nodiscard]] DateTime AddMilliseconds(double milliseconds) const;
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const;
    [[nodiscard]] DateTime AddHours(double hours) const;
    [[nodiscard]] DateTime AddDays(double days) const;
    /// Calendar months; the day becomes the last of the target month when that month is shorter
    /// (01-31 plus one month is 02-28 or 02-29). The time of day is kept.
    [[nodiscard]] DateTime AddMonths(int months) const;
    /// Calendar years; 02-29 becomes 02-28 in a common year.
    [[nodiscard]] DateTime AddYears(int years) const;

    DateTime& operator+=(TimeSpan span) { return *this = AddTicks(span.Ticks()); }
    DateTime& operator-=(TimeSpan span) { return *this = AddTicks((-span).Ticks()); }
    friend DateTime operator+(DateTime date, TimeSpan span) { return date += span; }
    friend DateTime operator-(DateTime date, TimeSpan span) { return date -= span; }
    /// Never overflows: the whole range spans less than TimeSpan::MaxValue().
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    /// Compare ticks only; the kind is ignored, as in .NET.
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    /// The general form "G": "MM/dd/yyyy HH:mm:ss".
    [[nodiscard]] std::string ToString() const;
    /// Standard formats d D f F g G m M o O r R s t T u y Y, or a custom format of yyyy yy y, MMMM MMM MM M,
    /// dddd ddd dd d, HH H hh h, mm m, ss s, f..fffffff, F..FFFFFFF, tt t, z zz zzz, K, g, with '...' "..."
    /// quoted text, '\' escapes, '%' for a lone letter, and ':' '/' as the invariant separators. The local
    /// offset reads as +00:00 (no time-zone data): K gives "Z" for Utc, "+00:00" for Local, nothing for
    /// Unspecified. "r" and "u" do not convert. An invalid format gives the format text back unchanged
    /// (.NET would throw).
    [[nodiscard]] std::string ToString(std::string_view format) const;
    /// As ToString(format), but empty for an invalid format.
    [[nodiscard]] std::optional<std::string> TryFormat(std::string_view format) const;

    /// Reads what the invariant culture writes and the usual ISO forms, between optional white space:
    /// "M/d/yyyy" (or two-digit year: 00..29 is 20xx) and "yyyy-M-d" dates, or named ones
    /// ("[Sunday,] 05 January 2020", "January 5, 2020"); then optionally a time "H:mm[:ss[.fffffff]]"
    /// with "AM"/"PM", after a space or (ISO) a 'T'; then optionally "Z", "GMT", "UTC" (kind Utc) or an
    /// offset "±hh:mm" (kind Local). The clock time is kept as written: offsets are not applied. A time
    /// without a date is rejected (the date would depend on the clock), as are a day name that does not
    /// match the date and any part out of range.
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);
    /// Reads `text` exactly as `format` (standard or custom, as for ToString) writes it; letters match
    /// case-insensitively, names in full or abbreviated as the format says. Parts the format does not
    /// name default to 0001-01-01 00:00:00 (.NET would take today's date). K and z set the kind (Utc for
    /// "Z", Local for an offset, not applied); the standard "u" and "r" forms read as Utc.
    [[nodiscard]] static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace Engine
