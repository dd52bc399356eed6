#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// `text` without leading and trailing white space (space, tab, line breaks).
[[nodiscard]] std::string Trim(std::string_view text);
[[nodiscard]] std::string TrimStart(std::string_view text);
[[nodiscard]] std::string TrimEnd(std::string_view text);

/// The pieces between `separator`s; with `keepEmpty` false, empty pieces are dropped ("a,,b" gives
/// "a", "", "b" or "a", "b"). Empty text gives one empty piece, or none.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator, bool keepEmpty = true);

/// ASCII case mapping; other bytes (UTF-8 included) are kept.
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);

[[nodiscard]] bool StartsWith(std::string_view text, std::string_view prefix);
[[nodiscard]] bool EndsWith(std::string_view text, std::string_view suffix);

/// Every occurrence of `from` replaced by `to`, left to right without overlap; an empty `from` changes
/// nothing.
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Invariant-culture integer parsing: optional white space around, an optional '+' or '-', decimal
/// digits. Empty on anything else or when the value does not fit.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<int64_t> ParseInt64(std::string_view text);

/// Invariant-culture floating-point parsing: optional white space around, an optional sign, digits with
/// an optional '.' fraction, ',' group separators in the integer part, an optional exponent, or
/// "Infinity" / "NaN" (any case). Never depends on the process locale. Empty on anything else; values
/// beyond the range give an infinity, as in .NET.
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

} // namespace Engine
