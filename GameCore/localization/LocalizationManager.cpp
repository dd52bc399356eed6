/*
 * Looks up texts by key in the current language, from a table that a tab-separated resource can
 * fill. `Localize` imports the table on first need, finds the key's row number and reads that row
 * in the language's list; a failed step gives the undefined text instead. The table is kept as
 * plain lists, with two lookup maps built from them on demand, so a change to the lists must be
 * followed by `InvalidateLookups`. The chosen language lives in the preferences and is read again
 * on each lookup.
 */
#include "GameCore/localization/LocalizationManager.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Application.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace GameCore {

namespace {

// Spaces and line ends around a line go; tabs always separate cells, so an empty cell keeps its column.
std::string_view TrimLine(std::string_view line) {
    // Tab is left out on purpose of the cell layout: " \tHi\r" becomes "\tHi", which still splits
    // into an empty key and "Hi" in column 1.
    constexpr std::string_view blanks = " \r\n\v\f";
    const size_t first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

// Gives one part more than there are separators, so the result is never empty: "a\tb\t" gives "a",
// "b" and "", and an empty text gives one empty part. The parts are views into `text`, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string ReplaceLineBreaks(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    for (size_t i = 0; i < cell.size();) {
        // `compare` shortens the range at the end of the cell, so a cut-off "<b" is simply
        // unequal. Only this exact lower-case tag matches: "a<br>b" becomes two lines.
        if (cell.compare(i, 4, "<br>") == 0) {
            text += '\n';
            i += 4;
        } else {
            text += cell[i++];
        }
    }
    return text;
}

Engine::SystemLanguage DeviceLanguage() {
    // Without a running runtime there are no application services to ask, so English stands in.
    if (!Engine::Runtime::TryCurrent()) return Engine::SystemLanguage::English;
    return Engine::Services::Application().systemLanguage();
}

} // namespace

LocalizationManager::LocalizationManager() {
    UndefinedTranslations = {{Engine::SystemLanguage::English, std::string(DefaultUndefinedTranslation)},
                             {Engine::SystemLanguage::Russian, "Перевод не найден"}};
}

// Never reports a failed lookup to the caller: an empty or unknown key, a language without a
// column, a bad index and an empty cell all end in `undefinedTranslation`.
std::string LocalizationManager::Localize(std::string_view str, bool debug) {
    if (debug) Engine::Log::Info(Engine::Format("str = {0}", str), this);
    if (str.empty()) return undefinedTranslation();
    // Must come before the lookups, because an import resets both maps and would leave references
    // into them dangling.
    EnsureImported();
    const auto& byLanguage = Translations();
    const auto list = byLanguage.find(currentLanguage());
    if (list == byLanguage.end()) return undefinedTranslation();
    if (debug) (void)DebugStringExtensions::Log(&list->second, true);
    const auto& rows = Keys();
    const auto found = rows.find(std::string(str));
    if (found == rows.end()) return undefinedTranslation();
    const int index = found->second;
    if (debug) Engine::Log::Info(Engine::Format("indexOfTranslation = {0}", index), this);
    // The index comes from a stored field and not from the list's size, so it is checked both
    // ways; the negative test comes first because the cast would turn -1 into a huge number.
    if (index < 0 || static_cast<size_t>(index) >= list->second.size()) return undefinedTranslation();
    const std::string& text = list->second[static_cast<size_t>(index)];
    if (debug) Engine::Log::Info(Engine::Format("translations[indexOfTranslation] = {0}", text), this);
    // An empty cell of a row is a missing translation, not an empty text.
    if (text.empty()) return undefinedTranslation();
    return text;
}

void LocalizationManager::SetLanguage(Engine::SystemLanguage language) {
    // Stored before the event is invoked, so a handler that calls `Localize` already gets the new
    // language.
    SetCurrentLanguage(language);
    OnLanguageChanged.Invoke();
}

void LocalizationManager::ParseTranslations() {
    // Set before loading, so a missing resource is tried and reported once and not on every
    // `Localize`. A direct call still tries again.
    importTried_ = true;
    auto* file = Engine::Resources::Load<Engine::TextAsset>(TranslationsResource);
    if (!file) {
        Engine::Log::Error(Engine::Format("LocalizationManager: no text resource \"{0}\" to import; add "
                                          "Resources/{0}.csv (tab-separated) to the content.",
                                          TranslationsResource),
                           this);
        return;
    }
    ParseCSV(file);
}

// All or nothing: the new table is built in local variables and moved into the fields only after
// the last check, so a false result leaves the old one in use.
bool LocalizationManager::ParseCSV(const Engine::TextAsset* file) {
    importTried_ = true;
    if (!file) {
        Engine::Log::Error("LocalizationManager.ParseCSV: no file given; nothing was imported.", this);
        return false;
    }
    if (file->text().empty()) {
        Engine::Log::Error(Engine::Format("file {0} is empty", file->ToString()), this);
        return false;
    }
    const std::vector<std::string_view> lines = Split(file->text(), '\n');
    const std::vector<std::string_view> header = Split(TrimLine(lines[0]), '\t');

    std::vector<Engine::SystemLanguage> languages;
    // Column 0 holds the keys and its heading is ignored. "Key\tEnglish\tRussian" gives the
    // languages English and Russian, and language k - 1 belongs to column k.
    for (size_t k = 1; k < header.size(); ++k) {
        const auto language = Engine::ParseSystemLanguage(header[k]);
        if (!language || std::find(languages.begin(), languages.end(), *language) != languages.end()) {
            Engine::Log::Error(
                Engine::Format("LocalizationManager.ParseCSV: header cell {0} \"{1}\" of {2} is {3}; "
                               "the import is aborted and the table left as it was.",
                               k, header[k], file->ToString(),
                               language ? "a second column of the same language" : "not a language name"),
                this);
            return false;
        }
        languages.push_back(*language);
    }

    // Safe from underflow, since `Split` returns at least one line. A file ending in a line break
    // yields one more, blank row.
    const size_t rows = lines.size() - 1;
    std::vector<LocalizationKey> newKeys;
    newKeys.reserve(rows);
    std::vector<LanguageItems> newTranslations;
    for (Engine::SystemLanguage language : languages)
        newTranslations.push_back({language, std::vector<std::string>(rows)});
    // Each line keeps its row even when blank, so a key's index and the position of its texts stay
    // equal. Short lines are accepted, and their remaining texts stay empty.
    for (size_t r = 0; r < rows; ++r) {
        const std::vector<std::string_view> cells = Split(TrimLine(lines[r + 1]), '\t');
        // A trailing tab counts as a further text: with one language, "hi\tHello\t" has two and
        // stops the import.
        if (cells.size() - 1 > languages.size()) {
            Engine::Log::Error(
                Engine::Format("LocalizationManager.ParseCSV: line {0} of {1} has {2} texts but the "
                               "header names {3} languages; the import is aborted and the table "
                               "left as it was.",
                               r + 2, file->ToString(), cells.size() - 1, languages.size()),
                this);
            return false;
        }
        newKeys.push_back({std::string(cells[0]), static_cast<int>(r)});
        for (size_t k = 1; k < cells.size(); ++k)
            newTranslations[k - 1].Items[r] = ReplaceLineBreaks(cells[k]);
    }

    Languges = std::move(languages);
    keys = std::move(newKeys);
    translations = std::move(newTranslations);
    // Drops maps built from the previous table; without this, `Localize` would go on answering
    // from the old texts.
    InvalidateLookups();
    return true;
}

// Builds the key map on first use and keeps it until `InvalidateLookups`. Duplicates are therefore
// reported once per build, not per lookup.
const std::unordered_map<std::string, int>& LocalizationManager::Keys() {
    if (!_keys) {
        _keys.emplace();
        for (const LocalizationKey& entry : keys) {
            if (entry.key.empty()) continue; // blank lines: an empty key is never looked up
            // `emplace` leaves an existing entry alone, so for the same key in rows 3 and 7, row 3
            // wins and `it` points to it for the message.
            const auto [it, added] = _keys->emplace(entry.key, entry.index);
            if (!added)
                Engine::Log::Error(
                    Engine::Format("LocalizationManager: the key \"{0}\" of row {1} is a duplicate; "
                                   "row {2} is kept. Give every row its own key.",
                                   entry.key, entry.index, it->second),
                    this);
        }
    }
    return *_keys;
}

// Holds copies of the text lists, so later edits to `translations` don't show until the map is
// reset. If a language is listed twice, its first list counts.
const std::map<Engine::SystemLanguage, std::vector<std::string>>& LocalizationManager::Translations() {
    if (!_translations) {
        _translations.emplace();
        for (const LanguageItems& items : translations)
            _translations->emplace(items.Lang, items.Items);
    }
    return *_translations;
}

// A stored choice wins over the device language, which is the answer when there is no runtime, no
// stored value or an unreadable one.
Engine::SystemLanguage LocalizationManager::currentLanguage() {
    const Engine::SystemLanguage device = DeviceLanguage();
    if (!Engine::Runtime::TryCurrent()) return device;
    Engine::Prefs& prefs = Engine::Runtime::Current().prefs();
    if (!prefs.HasKey(LanguageKey)) return device;
    const std::string stored = prefs.GetString(LanguageKey, Engine::SystemLanguageName(device));
    if (const auto language = Engine::ParseSystemLanguage(stored)) return *language;
    // This runs on every lookup, so the flag keeps one bad value from filling the log.
    if (!reportedBadLanguage_) {
        reportedBadLanguage_ = true;
        Engine::Log::Error(
            Engine::Format("LocalizationManager: the stored \"{0}\" value \"{1}\" is not a language "
                           "name; the device language {2} is used until a language is chosen.",
                           LanguageKey, stored, Engine::SystemLanguageName(device)),
            this);
    }
    return device;
}

// Saves the name that `currentLanguage` parses back. It needs a current runtime and doesn't invoke
// `OnLanguageChanged`; use `SetLanguage` when listeners must hear of the change.
void LocalizationManager::SetCurrentLanguage(Engine::SystemLanguage language) {
    Engine::Runtime::Current().prefs().SetString(LanguageKey, Engine::SystemLanguageName(language));
}

std::string LocalizationManager::undefinedTranslation() {
    const Engine::SystemLanguage language = currentLanguage();
    // An entry with empty text is passed over, so a language that has only such an entry, or none,
    // gets the default text.
    for (const UndefinedTranslation& entry : UndefinedTranslations)
        if (entry.Lang == language && !entry.Text.empty()) return entry.Text;
    return std::string(DefaultUndefinedTranslation);
}

void LocalizationManager::EnsureImported() {
    // A table that already has keys, such as one loaded with the asset, is used as it is and not
    // imported over.
    if (!keys.empty() || importTried_) return;
    ParseTranslations();
}

// Both maps go together, because the indexes in one are positions in the lists of the other.
void LocalizationManager::InvalidateLookups() {
    _keys.reset();
    _translations.reset();
}

void LocalizationManager::LocalizationKey::Describe(Engine::TypeBuilder<LocalizationKey>& t) {
    ENGINE_FIELD(t, key);
    ENGINE_FIELD(t, index);
}

void LocalizationManager::LanguageItems::Describe(Engine::TypeBuilder<LanguageItems>& t) {
    ENGINE_FIELD(t, Lang);
    ENGINE_FIELD(t, Items);
}

void LocalizationManager::UndefinedTranslation::Describe(Engine::TypeBuilder<UndefinedTranslation>& t) {
    ENGINE_FIELD(t, Lang);
    ENGINE_FIELD(t, Text);
}

// Exposes the plain lists but not the maps, which can be rebuilt from them.
void LocalizationManager::Describe(Engine::TypeBuilder<LocalizationManager>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, UndefinedTranslations);
    ENGINE_FIELD(t, keys);
    ENGINE_FIELD(t, translations);
    ENGINE_FIELD(t, Languges);
    t.Operation<Engine::SystemLanguage>("SetLanguage", &LocalizationManager::SetLanguage);
    // Writing this property only stores the language, while the `SetLanguage` operation also
    // notifies listeners.
    t.Property("currentLanguage", &LocalizationManager::SetCurrentLanguage);
    t.Operation("ParseTranslations", &LocalizationManager::ParseTranslations);
    t.Operation("ResetDefault", &LocalizationManager::ResetDefault);
}

} // namespace GameCore
