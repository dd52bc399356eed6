#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed duration in 100 ns ticks, as the game's C# code knows it.
///
/// Arithmetic saturates at MinValue()/MaxValue() instead of overflowing; conversions from floating-point
/// units round to the nearest tick and saturate too (a NaN converts to Zero()). Text follows the .NET
/// invariant culture.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    /// Parts may be negative or beyond their usual range (90 minutes is fine); the sum saturates.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds);

    [[nodiscard]] static constexpr TimeSpan Zero() { return TimeSpan(); }
    [[nodiscard]] static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    [[nodiscard]] static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    /// Durations from floating-point units, rounded to the nearest tick, saturating; NaN gives Zero().
    [[nodiscard]] static TimeSpan FromDays(double days);
    [[nodiscard]] static TimeSpan FromHours(double hours);
    [[nodiscard]] static TimeSpan FromMinutes(double minutes);
    [[nodiscard]] static TimeSpan FromSeconds(double seconds);
    [[nodiscard]] static TimeSpan FromMilliseconds(double milliseconds);

    [[nodiscard]] constexpr int64_t Ticks() const { return ticks_; }
    /// Components of the duration; all carry the sign of the duration (-1.5 h has Hours() -1, Minutes() -30).
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    [[nodiscard]] constexpr int Milliseconds() const {
        return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
    }
    /// The whole duration in one unit, fractional.
    [[nodiscard]] double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    [[nodiscard]] double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    [[nodiscard]] double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    [[nodiscard]] double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    [[nodiscard]] double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / TicksPerMillisecond;
    }

    /// The absolute value; MinValue() saturates to MaxValue().
    [[nodiscard]] TimeSpan Duration() const;

    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other);
    TimeSpan& operator-=(TimeSpan other);
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

    /// The constant form "c": `[-][d.]hh:mm:ss[.fffffff]` ("1.02:03:04.5000000", "-00:00:01").
    [[nodiscard]] std::string ToString() const;
    /// Standard formats "c" (also "t", "T"), "g" (`[-][d:]h:mm:ss[.FFFFFFF]`), "G" (`[-]d:hh:mm:ss.fffffff`)
    /// or a custom format of d..dddddddd, h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF, with other text in
    /// quotes or after '\'. Custom formats show magnitudes only (no sign). An invalid format gives the
    /// format text back unchanged (.NET would throw).
    [[nodiscard]] std::string ToString(std::string_view format) const;
    /// As ToString(format), but empty for an invalid format.
    [[nodiscard]] std::optional<std::string> TryFormat(std::string_view format) const;

    /// Reads `[ws][-]` then days alone ("5"), or `[d.]h:m[:s[.f]]`, or `d:h:m:s[.f]`, then `[ws]`. Hours
    /// must be below 24, minutes and seconds below 60, the fraction at most 7 digits; empty when the text
    /// is anything else or the duration is beyond the range.
    [[nodiscard]] static std::optional<TimeSpan> Parse(std::string_view text);

private:
    int64_t ticks_ = 0;
};

} // namespace Engine
