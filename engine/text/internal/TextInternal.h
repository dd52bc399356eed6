#pragma once

// Helpers shared by the text module's sources; not for game code.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::TextInternal {

/// Appends `value` in decimal, left-padded with zeros to at least `minDigits` digits.
void AppendDigits(std::string& out, uint64_t value, int minDigits = 1);

/// `a + b`, clamped to the int64 range.
[[nodiscard]] int64_t SaturatingAdd(int64_t a, int64_t b);
/// `value` clamped to the int64 range.
[[nodiscard]] int64_t SaturateToInt64(__int128 value);
/// `value × scale` rounded to the nearest integer (halves away from zero), clamped to the int64 range;
/// NaN gives 0.
[[nodiscard]] int64_t ScaleToInt64(double value, double scale);

/// Space, tab, line feed, vertical tab, form feed, carriage return.
[[nodiscard]] constexpr bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
[[nodiscard]] constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
[[nodiscard]] constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
[[nodiscard]] constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}
/// `text` without leading and trailing white space; a view into `text`.
[[nodiscard]] std::string_view TrimView(std::string_view text);
/// ASCII case-insensitive equality.
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Number of times `text[pos]` repeats from `pos` on (at least 1).
[[nodiscard]] int RepeatCount(std::string_view text, size_t pos);
/// Reads a quoted literal whose opening quote is at `text[pos]`; a backslash inside escapes the next
/// character. Appends the literal to `out`, moves `pos` past the closing quote; false if unterminated.
[[nodiscard]] bool ReadQuoted(std::string_view text, size_t& pos, std::string& out);

} // namespace Engine::TextInternal
