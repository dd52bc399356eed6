/*
 * Wraps text in bold and colour tags, and offers character tests and a regular expression
 * replacement. The named colour functions differ only in the colour they pass to ToColor, so the
 * tag format is decided in one place. Nothing here keeps state between calls; each string result
 * is a new string.
 */
#include "GameCore/tools/StringExtensions.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>
// GCC 12 reports a false "maybe uninitialized" inside std::regex's own std::function members when
// sanitizers are on; the warning concerns the library header only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#else
#include <regex>
#endif

namespace GameCore::StringExtensions {

std::string ToColor(std::string_view text, const Engine::Color& colour) {
    // ToHex gives RRGGBBAA; the tag takes the opaque part only.
    const std::string hex = colour.ToHex().substr(0, 6);
    std::string result;
    // The tags add 30 characters (11 + 6 + 1 + 12), so the 34 spare ones let the appends run
    // without reallocating. "Hi" in red becomes "<b><color=#FF0000>Hi</color></b>", 32 characters.
    result.reserve(text.size() + 34);
    result.append("<b><color=#").append(hex).append(">").append(text).append("</color></b>");
    return result;
}

std::string black(std::string_view text) {
    return ToColor(text, Engine::Color::black());
}
std::string blue(std::string_view text) {
    return ToColor(text, Engine::Color::blue());
}
std::string clear(std::string_view text) {
    return ToColor(text, Engine::Color::clear());
}
std::string cyan(std::string_view text) {
    return ToColor(text, Engine::Color::cyan());
}
std::string gray(std::string_view text) {
    return ToColor(text, Engine::Color::gray());
}
std::string grey(std::string_view text) {
    return ToColor(text, Engine::Color::grey());
}
std::string green(std::string_view text) {
    return ToColor(text, Engine::Color::green());
}
std::string magenta(std::string_view text) {
    return ToColor(text, Engine::Color::magenta());
}
std::string red(std::string_view text) {
    return ToColor(text, Engine::Color::red());
}
std::string white(std::string_view text) {
    return ToColor(text, Engine::Color::white());
}
std::string yellow(std::string_view text) {
    return ToColor(text, Engine::Color::yellow());
}

bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

bool IsNullOrWhitespace(std::string_view text) {
    // all_of is true for an empty range, which covers the empty string. The cast matters because
    // isspace is undefined for negative values, which a plain char above 127 can have.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

bool IsUpper(char character) {
    // The same cast as in IsNullOrWhitespace keeps the argument in the range isupper accepts; the
    // answer follows the current C locale.
    return std::isupper(static_cast<unsigned char>(character)) != 0;
}

std::string ReplaceByRegex(std::string_view text, std::string_view pattern, std::string_view replacement) {
    // Building the expression and replacing both sit inside the try, so a regex_error from either
    // step ends in the log line and the original text. With pattern "[0-9]" and replacement "#",
    // "a1b2" becomes "a#b#".
    try {
        const std::regex expression{std::string(pattern)};
        return std::regex_replace(std::string(text), expression, std::string(replacement));
    } catch (const std::regex_error& error) {
        Engine::Log::Error("ReplaceByRegex: invalid pattern \"" + std::string(pattern) + "\" (" +
                           error.what() + "); the text is kept unchanged");
        return std::string(text);
    }
}

} // namespace GameCore::StringExtensions
