#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace GameCore {

/// The characters the int and float sets' `PasteValues` split at: line feed, tab, ",", ".", ":", ";".
inline constexpr const char* DefaultPasteSeparators = "\n\t,.:;";

/// The non-empty pieces of `text` between any of the characters of `separators`.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators);

/// The piece without surrounding white space and without a leading "+" (which from_chars refuses).
std::string_view NumberText(std::string_view piece);

/// The whole piece read as a number; nothing when any of it is not part of the number.
template <class T>
std::optional<T> ParseWhole(std::string_view piece) {
    const std::string_view text = NumberText(piece);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace GameCore
