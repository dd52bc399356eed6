#pragma once

#include "engine/math/Color.h"
#include "engine/text/Format.h"

#include <string>
#include <string_view>

/// String helpers of the framework: rich-text colouring for debug lines and small text tests.
namespace GameCore::StringExtensions {

/// "<b><color=#RRGGBB>text</color></b>": RRGGBB is the colour's RGB, each channel clamped to [0, 1]
/// and rounded to a byte, in upper-case hex; alpha is ignored.
[[nodiscard]] std::string ToColor(std::string_view text, const Engine::Color& colour);

// The engine's standard colours.
/// ToColor with #000000.
[[nodiscard]] std::string black(std::string_view text);
/// ToColor with #0000FF.
[[nodiscard]] std::string blue(std::string_view text);
/// ToColor with transparent black, shown as #000000.
[[nodiscard]] std::string clear(std::string_view text);
/// ToColor with #00FFFF.
[[nodiscard]] std::string cyan(std::string_view text);
/// ToColor with #808080.
[[nodiscard]] std::string gray(std::string_view text);
/// ToColor with #808080.
[[nodiscard]] std::string grey(std::string_view text);
/// ToColor with #00FF00.
[[nodiscard]] std::string green(std::string_view text);
/// ToColor with #FF00FF.
[[nodiscard]] std::string magenta(std::string_view text);
/// ToColor with #FF0000.
[[nodiscard]] std::string red(std::string_view text);
/// ToColor with #FFFFFF.
[[nodiscard]] std::string white(std::string_view text);
/// ToColor with the engine's yellow, #FFEB04.
[[nodiscard]] std::string yellow(std::string_view text);

/// True for an empty string (a string view cannot be absent).
[[nodiscard]] bool IsNullOrEmpty(std::string_view text);
/// True for an empty string or one of white space only.
[[nodiscard]] bool IsNullOrWhitespace(std::string_view text);
/// Composite formatting ("{0} of {1:F1}") with the invariant culture.
template <class... Args>
[[nodiscard]] std::string AsFormat(std::string_view format, const Args&... arguments) {
    return Engine::Format(format, arguments...);
}
/// True for an upper-case letter (ASCII).
[[nodiscard]] bool IsUpper(char character);
/// Every match of the regular expression `pattern` (ECMAScript grammar) replaced by `replacement`
/// ($1 for groups). An invalid pattern is logged and the text returned unchanged.
[[nodiscard]] std::string ReplaceByRegex(std::string_view text, std::string_view pattern,
                                         std::string_view replacement);

} // namespace GameCore::StringExtensions
