#pragma once

#include "GameCore/selectors/SingletonData.h"
#include "engine/core/TextAsset.h"
#include "engine/events/Delegate.h"
#include "engine/services/SystemLanguage.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameCore {

/// The translation table of the game: texts by key, one list per language, looked up in the language
/// the player chose (stored under "Language") or, before any choice, the device's language.
///
/// The table is a tab-separated text (a header of language names, then one key and its texts per line)
/// imported by `ParseCSV`. Texts are kept by row, so an empty or missing cell gives that row's failure
/// text in its language only. When the asset carries no imported keys, the first lookup of a run imports
/// the text resource "translations".
class LocalizationManager final : public SingletonData<LocalizationManager> {
public:
    /// A key with its row (0 for the first line under the header).
    struct LocalizationKey {
        std::string key;
        int index = 0;
        static void Describe(Engine::TypeBuilder<LocalizationKey>& t);
    };
    /// The texts of one language; element r is the text of row r.
    struct LanguageItems {
        Engine::SystemLanguage Lang = Engine::SystemLanguage::English;
        std::vector<std::string> Items;
        static void Describe(Engine::TypeBuilder<LanguageItems>& t);
    };
    /// The text shown for a failed lookup in one language.
    struct UndefinedTranslation {
        Engine::SystemLanguage Lang = Engine::SystemLanguage::English;
        std::string Text;
        static void Describe(Engine::TypeBuilder<UndefinedTranslation>& t);
    };

    static constexpr std::string_view LanguageKey = "Language";
    static constexpr std::string_view TranslationsResource = "translations";
    static constexpr std::string_view DefaultUndefinedTranslation = "Undefined Translations!!!";

    LocalizationManager();

    /// The text of `str` in the current language; the language's failure text for an empty or unknown
    /// key, a language without a column, or a row without a text in it. With `debug`, logs each step.
    [[nodiscard]] std::string Localize(std::string_view str, bool debug = false);
    /// Stores the language's name under "Language", then runs OnLanguageChanged.
    void SetLanguage(Engine::SystemLanguage language);
    /// ParseCSV of the text resource "translations".
    void ParseTranslations();
    /// Imports a table. Nothing changes when the file is missing or empty, or when the table has a
    /// header cell that is not a language or a line with more texts than languages (each logged).
    /// Returns whether the table was imported.
    bool ParseCSV(const Engine::TextAsset* file);
    void ResetDefault() override {}

    /// Key -> row, built on first use from `keys` (a duplicate key keeps its first row, logged).
    [[nodiscard]] const std::unordered_map<std::string, int>& Keys();
    /// Language -> texts, built on first use from `translations`.
    [[nodiscard]] const std::map<Engine::SystemLanguage, std::vector<std::string>>& Translations();
    /// The stored choice; absent: the device's language. A stored value that is not a language name is
    /// logged once and read as the device's language.
    [[nodiscard]] Engine::SystemLanguage currentLanguage();
    void SetCurrentLanguage(Engine::SystemLanguage language);
    /// The failure text of the current language ("Undefined Translations!!!" when it has none).
    [[nodiscard]] std::string undefinedTranslation();

    static void Describe(Engine::TypeBuilder<LocalizationManager>& t);

    std::vector<UndefinedTranslation> UndefinedTranslations;
    std::vector<LocalizationKey> keys;
    std::vector<LanguageItems> translations;
    std::vector<Engine::SystemLanguage> Languges;
    /// Run after the language is changed; labels subscribe to it.
    Engine::Delegate<void()> OnLanguageChanged;

private:
    void EnsureImported();
    void InvalidateLookups();

    std::optional<std::unordered_map<std::string, int>> _keys;
    std::optional<std::map<Engine::SystemLanguage, std::vector<std::string>>> _translations;
    bool importTried_ = false;
    bool reportedBadLanguage_ = false;
};

} // namespace GameCore
