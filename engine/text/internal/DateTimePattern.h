#pragma once

// The date-time format language shared by DateTime's formatting and exact parsing; not for game code.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::TextInternal {

/// One element of a date-time format: a pattern letter repeated `count` times, or literal text.
struct DateTimeToken {
    char letter = 0; // one of y M d h H m s f F t z K g, or 0 for literal text
    int count = 0;
    std::string literal;
};

/// Expands a one-letter standard format to its invariant pattern and splits the pattern into tokens.
/// False if the format is invalid: an unknown one-letter format, an unterminated quote, a trailing '\' or
/// '%', "%%", or more than seven f/F.
[[nodiscard]] bool TokenizeDateTimeFormat(std::string_view format, std::vector<DateTimeToken>& tokens);

inline constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr std::array<std::string_view, 12> MonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                             "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 7> DayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                                     "Thu", "Fri", "Sat"};

} // namespace Engine::TextInternal
