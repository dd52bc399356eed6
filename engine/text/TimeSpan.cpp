/*
 * Implements a duration held as one signed 64-bit count of ticks: construction, arithmetic that
 * saturates instead of wrapping, formatting and parsing. To format, Split breaks the count into a
 * sign and unsigned parts, and TryFormat picks the constant, general or custom writer from the
 * format text. Parse goes the other way: it collects numbers and separators, lets the separators
 * decide what each number means, and reassembles the ticks after range checks. Formatting and
 * parsing report failure with an empty optional, and only the ToString overload with a format
 * replaces that with the format text.
 */
#include "engine/text/TimeSpan.h"

#include "engine/text/internal/TextInternal.h"

#include <array>

namespace Engine {

using namespace TextInternal;

namespace {

constexpr int64_t MaxDays = INT64_MAX / TimeSpan::TicksPerDay; // 10675199

// The sum is taken in 128 bits because INT_MAX days alone is about 1.9e21 ticks, far beyond int64.
// Parts may exceed their usual range or differ in sign: 1 hour and -30 minutes give 30 minutes.
TimeSpan FromParts(__int128 days, __int128 hours, __int128 minutes, __int128 seconds, __int128 milliseconds) {
    const __int128 ticks = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                           minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond +
                           milliseconds * TimeSpan::TicksPerMillisecond;
    return TimeSpan(SaturateToInt64(ticks));
}

// Magnitude split into parts; works for MinValue, whose magnitude is not an int64.
struct Parts {
    bool negative;
    uint64_t days;
    uint64_t hours;
    uint64_t minutes;
    uint64_t seconds;
    uint64_t fraction; // ticks below one second, 0..9999999
};

Parts Split(int64_t ticks) {
    const bool negative = ticks < 0;
    // Negating in unsigned arithmetic is defined for each input; INT64_MIN gives 2^63, which a
    // signed negation could not hold.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    // Each part is cut from the whole seconds: 937845000000 ticks are 93784 seconds, so 1 day, 26
    // % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds, with 5000000 ticks left as the
    // fraction.
    const uint64_t totalSeconds = magnitude / TimeSpan::TicksPerSecond;
    return {negative,
            totalSeconds / 86400,
            totalSeconds / 3600 % 24,
            totalSeconds / 60 % 60,
            totalSeconds % 60,
            magnitude % TimeSpan::TicksPerSecond};
}

constexpr std::array<uint64_t, 8> PowersOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Appends the first `digits` fraction digits; `trim` drops trailing zeros (all of them for a zero fraction).
void AppendFraction(std::string& out, uint64_t fraction, int digits, bool trim) {
    // Digits are cut off, not rounded: 1234567 with 3 digits is divided by 10000 and gives 123.
    // `digits` must be 0 to 7 to stay inside the table.
    uint64_t value = fraction / PowersOfTen[static_cast<size_t>(7 - digits)];
    if (trim) {
        while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
        }
        if (digits == 0) return;
    }
    // `digits` goes along as the width because leading zeros matter: a fraction of 500 trims to
    // value 5 with 5 digits and is written "00005".
    AppendDigits(out, value, digits);
}

// The form Parse reads back, such as "1.02:03:04.5000000". Zero days and a zero fraction are left
// out, but a fraction that is present keeps its seven digits.
void FormatConstant(std::string& out, const Parts& p) {
    if (p.negative) out.push_back('-');
    if (p.days != 0) {
        AppendDigits(out, p.days);
        out.push_back('.');
    }
    AppendDigits(out, p.hours, 2);
    out.push_back(':');
    AppendDigits(out, p.minutes, 2);
    out.push_back(':');
    AppendDigits(out, p.seconds, 2);
    if (p.fraction != 0) {
        out.push_back('.');
        AppendDigits(out, p.fraction, 7);
    }
}

// For the same duration the long form gives "1:02:03:04.5000000" and the short one "1:2:03:04.5".
// The long form writes days and fraction even when they are zero.
void FormatGeneral(std::string& out, const Parts& p, bool longForm) {
    if (p.negative) out.push_back('-');
    if (longForm || p.days != 0) {
        AppendDigits(out, p.days);
        out.push_back(':');
    }
    AppendDigits(out, p.hours, longForm ? 2 : 1);
    out.push_back(':');
    AppendDigits(out, p.minutes, 2);
    out.push_back(':');
    AppendDigits(out, p.seconds, 2);
    if (longForm) {
        out.push_back('.');
        AppendDigits(out, p.fraction, 7);
    } else if (p.fraction != 0) {
        out.push_back('.');
        AppendFraction(out, p.fraction, 7, true);
    }
}

// One pattern letter with its repeat count; false if the count is beyond what the letter allows.
bool FormatField(std::string& out, const Parts& p, char letter, int count) {
    switch (letter) {
    case 'd':
        // Eight digits are enough for the largest day count, 10675199.
        if (count > 8) return false;
        AppendDigits(out, p.days, count);
        return true;
    case 'h':
    case 'm':
    case 's':
        if (count > 2) return false;
        AppendDigits(out, letter == 'h' ? p.hours : letter == 'm' ? p.minutes : p.seconds, count);
        return true;
    case 'f':
    case 'F':
        // Also keeps the index into PowersOfTen valid in AppendFraction.
        if (count > 7) return false;
        AppendFraction(out, p.fraction, count, letter == 'F');
        return true;
    default:
        return false;
    }
}

// Writes fields and literals in pattern order. Nothing here writes the sign, so a duration and its
// negative give the same text. On failure `out` may hold part of the result, which TryFormat
// discards.
bool FormatCustom(std::string& out, const Parts& p, std::string_view format) {
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        switch (c) {
        case 'd':
        case 'h':
        case 'm':
        case 's':
        case 'f':
        case 'F': {
            const int count = RepeatCount(format, i);
            if (!FormatField(out, p, c, count)) return false;
            i += static_cast<size_t>(count);
            break;
        }
        case '\'':
        case '"':
            // The loop relies on this call to move `i` past the quoted text, as no other step in
            // this branch does.
            if (!ReadQuoted(format, i, out)) return false;
            break;
        case '%':
            // "%h" is the one-letter custom format that would otherwise read as a standard one.
            if (i + 1 == format.size() || !FormatField(out, p, format[i + 1], 1)) return false;
            i += 2;
            break;
        case '\\':
            if (i + 1 == format.size()) return false;
            out.push_back(format[i + 1]);
            i += 2;
            break;
        default:
            // Unlike date formats, literal text must be quoted or escaped.
            return false;
        }
    }
    return true;
}

// One number of a duration text: its value and how many digits it had.
struct Number {
    uint64_t value = 0;
    int digits = 0;
};

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(FromParts(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromParts(days, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromParts(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(ScaleToInt64(days, TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(ScaleToInt64(hours, TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(ScaleToInt64(minutes, TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(ScaleToInt64(seconds, TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(ScaleToInt64(milliseconds, TicksPerMillisecond));
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    // INT64_MIN has no positive counterpart, so its negation saturates one tick short. Duration
    // relies on this too.
    return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_);
}

TimeSpan& TimeSpan::operator+=(TimeSpan other) {
    ticks_ = SaturatingAdd(ticks_, other.ticks_);
    return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
    int64_t difference;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        // Subtraction overflows only when the operands differ in sign, so the sign of `other`
        // tells the direction: taking away a negative value overflows upwards.
        difference = other.ticks_ < 0 ? INT64_MAX : INT64_MIN;
    }
    ticks_ = difference;
    return *this;
}

std::string TimeSpan::ToString() const {
    std::string out;
    FormatConstant(out, Split(ticks_));
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    return TryFormat(format).value_or(std::string(format));
}

std::optional<std::string> TimeSpan::TryFormat(std::string_view format) const {
    const Parts parts = Split(ticks_);
    std::string out;
    // One character names a standard format and anything longer is a custom pattern, so "h" fails
    // here while "%h" works. An empty format means 'c' and never reads format[0].
    if (format.size() <= 1) {
        switch (format.empty() ? 'c' : format[0]) {
        case 'c':
        case 't':
        case 'T':
            FormatConstant(out, parts);
            return out;
        case 'g':
        case 'G':
            FormatGeneral(out, parts, format[0] == 'G');
            return out;
        default:
            return std::nullopt;
        }
    }
    if (!FormatCustom(out, parts, format)) return std::nullopt;
    return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    text = TrimView(text);
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }

    // Numbers and the separators between them; the shape of the separators picks the form.
    std::array<Number, 5> numbers{};
    std::string separators;
    size_t count = 0;
    size_t i = 0;
    while (true) {
        // Stops a sixth number, empty text or a trailing separator as in "1:", and two separators
        // in a row. After the one optional '-', a digit must follow directly.
        if (count == numbers.size() || i == text.size() || !IsDigit(text[i])) return std::nullopt;
        Number& n = numbers[count++];
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            // Ten digits at most keep the value far inside uint64; leading zeros count towards
            // them.
            if (++n.digits > 10) return std::nullopt;
            n.value = n.value * 10 + static_cast<uint64_t>(text[i] - '0');
        }
        if (i == text.size()) break;
        if (text[i] != '.' && text[i] != ':') return std::nullopt;
        separators.push_back(text[i++]);
    }

    uint64_t days = 0, hours = 0, minutes = 0, seconds = 0;
    Number fraction;
    const auto& n = numbers;
    // The separators alone identify the form: "5" is five days, "1:30" is hours and minutes, and
    // "1.02:03:04.5" leaves ".::." and so sets all five values. Unlisted shapes such as "1.5"
    // fail.
    if (separators.empty()) {
        days = n[0].value;
    } else if (separators == ":") {
        hours = n[0].value, minutes = n[1].value;
    } else if (separators == "::") {
        hours = n[0].value, minutes = n[1].value, seconds = n[2].value;
    } else if (separators == ".:") {
        days = n[0].value, hours = n[1].value, minutes = n[2].value;
    } else if (separators == ".::" || separators == ":::") {
        days = n[0].value, hours = n[1].value, minutes = n[2].value, seconds = n[3].value;
    } else if (separators == "::.") {
        hours = n[0].value, minutes = n[1].value, seconds = n[2].value, fraction = n[3];
    } else if (separators == ".::." || separators == ":::.") {
        days = n[0].value, hours = n[1].value, minutes = n[2].value, seconds = n[3].value, fraction = n[4];
    } else {
        return std::nullopt;
    }
    // Parts do not carry over, so "24:00" fails. These bounds also keep the sum below under
    // 10675200 days, about 9.2e18 ticks, which fits uint64 without wrapping.
    if (days > static_cast<uint64_t>(MaxDays) || hours > 23 || minutes > 59 || seconds > 59 ||
        fraction.digits > 7) {
        return std::nullopt;
    }

    // The digit count gives the fraction its scale: "5" is 5 * 10^6 ticks, while "05" is 5 * 10^5.
    const uint64_t magnitude = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                               seconds * TicksPerSecond +
                               fraction.value * PowersOfTen[static_cast<size_t>(7 - fraction.digits)];
    // The negative side reaches one tick further, so the text of the smallest duration,
    // "-10675199.02:48:05.4775808", parses back to INT64_MIN.
    const uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
    if (magnitude > limit) return std::nullopt;
    // Negated while still unsigned, because a magnitude of 2^63 does not fit int64 before the sign
    // is applied.
    return TimeSpan(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
}

} // namespace Engine
