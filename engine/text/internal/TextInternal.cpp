/*
 * Small routines that write decimal digits, clamp arithmetic to the int64 range and scan text.
 * They share no state between calls. Those that take a position read the character there before
 * any bounds check, so the position must lie inside the text.
 */
#include "engine/text/internal/TextInternal.h"

#include <cmath>

namespace Engine::TextInternal {

void AppendDigits(std::string& out, uint64_t value, int minDigits) {
    // Twenty characters hold the largest uint64_t. Digits come out lowest first, so 305 is stored
    // as 5, 0, 3 and copied from the back; the do-while gives zero its one digit.
    char buffer[20];
    int count = 0;
    do {
        buffer[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (minDigits > count) out.append(static_cast<size_t>(minDigits - count), '0');
    while (count > 0)
        out.push_back(buffer[--count]);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Overflow needs two operands of the same sign, so the sign of b tells which end was passed.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

int64_t SaturateToInt64(__int128 value) {
    if (value > INT64_MAX) return INT64_MAX;
    if (value < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(value);
}

int64_t ScaleToInt64(double value, double scale) {
    const double scaled = value * scale;
    // NaN fails both range tests below and has no defined conversion to an integer, so it must
    // leave first.
    if (std::isnan(scaled)) return 0;
    // 2^63 is exact in a double; anything at or beyond it does not fit.
    if (scaled >= 9223372036854775808.0) return INT64_MAX;
    if (scaled <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(std::round(scaled));
}

std::string_view TrimView(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

int RepeatCount(std::string_view text, size_t pos) {
    size_t end = pos + 1;
    while (end < text.size() && text[end] == text[pos])
        ++end;
    return static_cast<int>(end - pos);
}

// On false, pos is unmoved, but out may already hold the characters read before the text ran out.
bool ReadQuoted(std::string_view text, size_t& pos, std::string& out) {
    const char quote = text[pos];
    size_t i = pos + 1;
    while (i < text.size() && text[i] != quote) {
        if (text[i] == '\\') {
            if (++i == text.size()) return false;
        }
        out.push_back(text[i++]);
    }
    if (i == text.size()) return false;
    pos = i + 1;
    return true;
}

} // namespace Engine::TextInternal
