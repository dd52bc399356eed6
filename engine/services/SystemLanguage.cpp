/*
 * Converts between language values, their names and numbers, and locale strings such as
 * "de_AT.UTF-8". Two constant tables hold the data: one gives the name for a numeric value, the
 * other the language for a locale's code. Chinese is the exception, decided in code because its
 * script depends on the region. The functions keep no state and can be called in any order; text
 * that matches nothing gives an empty optional when parsed and Unknown when read as a locale.
 */
#include "engine/services/SystemLanguage.h"

#include <array>
#include <charconv>
#include <utility>

namespace Engine {
namespace {

// The position of a name is the numeric value of its language, in both directions, so this order
// must follow the enum: English sits at 10 and Unknown at 42. Unknown has to stay last, because
// SystemLanguageName falls back to the last entry.
constexpr std::array<std::string_view, 43> kNames = {"Afrikaans",
                                                     "Arabic",
                                                     "Basque",
                                                     "Belarusian",
                                                     "Bulgarian",
                                                     "Catalan",
                                                     "Chinese",
                                                     "Czech",
                                                     "Danish",
                                                     "Dutch",
                                                     "English",
                                                     "Estonian",
                                                     "Faroese",
                                                     "Finnish",
                                                     "French",
                                                     "German",
                                                     "Greek",
                                                     "Hebrew",
                                                     "Hungarian",
                                                     "Icelandic",
                                                     "Indonesian",
                                                     "Italian",
                                                     "Japanese",
                                                     "Korean",
                                                     "Latvian",
                                                     "Lithuanian",
                                                     "Norwegian",
                                                     "Polish",
                                                     "Portuguese",
                                                     "Romanian",
                                                     "Russian",
                                                     "SerboCroatian",
                                                     "Slovak",
                                                     "Slovenian",
                                                     "Spanish",
                                                     "Swedish",
                                                     "Thai",
                                                     "Turkish",
                                                     "Ukrainian",
                                                     "Vietnamese",
                                                     "ChineseSimplified",
                                                     "ChineseTraditional",
                                                     "Unknown"};

// ISO 639 codes of the listed languages.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

} // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A negative value turns into a huge index here, so the single upper bound below catches it as
    // well.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

// Accepts an exact, case-sensitive name or a decimal number: "Czech" and "7" both give Czech,
// "czech" gives nothing.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<SystemLanguage>(i);
    int number = -1;
    // Parses without regard to the process locale and without skipping spaces. On failure, as with
    // empty or overflowing text, number keeps its -1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end test rejects trailing characters, so "10x" does not pass as 10. The range test
    // rejects "-1", which parses well, and "43", one past the last name.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty() && number >= 0 &&
        number < static_cast<int>(kNames.size()))
        return static_cast<SystemLanguage>(number);
    return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // These name the plain default locale and carry no language code; "C.UTF-8" is caught by the
    // prefix.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return SystemLanguage::English;
    // Cuts the code off before the region, encoding or modifier: "en_US.UTF-8" gives "en". Without
    // a separator, codeEnd is npos and the whole string is the code.
    const size_t codeEnd = locale.find_first_of("_.@-");
    const std::string_view code = locale.substr(0, codeEnd);
    if (code == "zh") {
        // Takes the two characters after the separator, so "zh_TW.UTF-8" gives "TW". A bare "zh"
        // needs its own case, as npos + 1 wraps to 0 and would yield "zh" as the region. For "zh_"
        // the start equals the length, which substr allows, and the region is empty.
        const std::string_view region =
            codeEnd == std::string_view::npos ? "" : locale.substr(codeEnd + 1, 2);
        if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
        if (region == "CN" || region == "SG") return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    // The comparison is case-sensitive, so "EN" ends as Unknown, and so does an empty locale.
    // Several codes may share a language: "no", "nb" and "nn" all give Norwegian.
    for (const auto& [iso, language] : kCodes)
        if (iso == code) return language;
    return SystemLanguage::Unknown;
}

} // namespace Engine
