/*
 * Tests a translation table that is imported from tab-separated text and queried by key. The
 * fixture puts a fake application in the service registry to control the device language, and the
 * tests then import text, pick a language and compare lookups. The language comes from the stored
 * "Language" preference when that is usable, otherwise from the device. Later tests cover damaged
 * input, repeated imports and setting the language through wiring authored in content.
 */
#include "GameCore/localization/LocalizationManager.h"

#include "GameCore/localization/LocalizatorExtention.h"
#include "RuntimeFixture.h"
#include "engine/services/FakeApplication.h"
#include "engine/services/ServiceRegistry.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace GameCore;

namespace {

// The header names the languages by column, and the rows below give a key followed by one text per
// language. The closing line feed counts as a further row with an empty key, so this table yields
// four keys: hello, bye, the coins key and "".
constexpr const char* Table = "key\tEnglish\tRussian\n"
                              "hello\tHi<br>there\tПривет\n"
                              "bye\tBye\tПока\n"
                              "<b>coins</b>\t<b>Coins</b> <sprite name=\"coin\">\tМонеты\n";

class LocalizationManagerTest : public Testing::RuntimeFixture {
protected:
    // The base SetUp has to run first, since the rest uses runtime(). The raw pointer is taken
    // before the move because app is null afterwards.
    void SetUp() override {
        RuntimeFixture::SetUp();
        auto app = std::make_unique<FakeApplication>();
        device = app.get();
        runtime().System<ServiceRegistry>().SetApplication(std::move(app));
        manager = runtime().CreateAsset<LocalizationManager>("LocalizationManager");
    }

    // Wraps the text in a new TextAsset, the form ParseCSV takes, and passes on its result: false
    // means that the import was refused.
    bool Import(LocalizationManager& target, const std::string& text) {
        auto* file = runtime().CreateAsset<TextAsset>("translations");
        file->SetText(text);
        return target.ParseCSV(file);
    }

    // Not owned: the application was moved into the service registry, and this pointer lets a test
    // change the device language afterwards.
    FakeApplication* device = nullptr;
    LocalizationManager* manager = nullptr;
};

TEST_F(LocalizationManagerTest, LooksUpInTheDeviceLanguageThenInTheChosenOne) {
    ASSERT_TRUE(Import(*manager, Table));
    // The <br> of the table comes back as a line feed, while other tags, in keys as well as in
    // texts, stay as they are.
    EXPECT_EQ(manager->Localize("hello"), "Hi\nthere");
    EXPECT_EQ(manager->Localize("<b>coins</b>"), "<b>Coins</b> <sprite name=\"coin\">");

    int changes = 0;
    manager->OnLanguageChanged.Add([&] { ++changes; });
    // One call does three things checked below: it notifies the subscribers once, switches the
    // lookups and stores the language under its name.
    manager->SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->Localize("hello"), "Привет");
    EXPECT_EQ(runtime().prefs().GetString("Language"), "Russian");
}

TEST_F(LocalizationManagerTest, FailedLookupsGiveTheLanguagesFailureText) {
    ASSERT_TRUE(Import(*manager, Table));
    struct Case {
        const char* name;
        SystemLanguage device;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"the first row is found", SystemLanguage::English, "hello", "Hi\nthere"},
        {"a missing key is not the first row", SystemLanguage::English, "missing",
         "Undefined Translations!!!"},
        {"an empty key", SystemLanguage::English, "", "Undefined Translations!!!"},
        {"keys are case-sensitive", SystemLanguage::English, "Hello", "Undefined Translations!!!"},
        {"a Russian failure", SystemLanguage::Russian, "missing", "Перевод не найден"},
        {"a language without a column", SystemLanguage::German, "hello", "Undefined Translations!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No language has been stored in this test, so lookups follow the device and changing this
        // field is enough to switch them. Russian has its own failure text; German has no column
        // here and falls back to the English one.
        device->language = c.device;
        EXPECT_EQ(manager->Localize(c.key), c.expected);
        // The extension does not see the fixture's manager. Even "hello" in English, found on the
        // line before, fails here, and the text stays English when the device is Russian.
        EXPECT_EQ(LocalizatorExtention::localized(c.key),
                  "Undefined Translations!!!"); // no asset in Resources
    }
}

TEST_F(LocalizationManagerTest, AnEmptyOrMissingCellFailsForItsRowOnly) {
    // A short row must not shift the rows after it: "one" lacks its Russian cell, yet "two" and
    // "three" still have to find theirs. The failure text is that of the current language, Russian
    // first and English after the switch.
    ASSERT_TRUE(Import(*manager, "key\tEnglish\tRussian\n"
                                 "one\tOne\n"   // Russian cell missing (trimmed away)
                                 "two\t\tДва\n" // English cell empty
                                 "three\tThree\tТри\n"));
    manager->SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(manager->Localize("one"), "Перевод не найден");
    EXPECT_EQ(manager->Localize("two"), "Два");
    EXPECT_EQ(manager->Localize("three"), "Три");
    manager->SetLanguage(SystemLanguage::English);
    EXPECT_EQ(manager->Localize("one"), "One");
    EXPECT_EQ(manager->Localize("two"), "Undefined Translations!!!");
    EXPECT_EQ(manager->Localize("three"), "Three");
}

TEST_F(LocalizationManagerTest, WindowsLineEndsImportTheSameAsLineFeeds) {
    std::string windows = Table;
    // After the insertion the line feed sits at at + 1, so the search resumes at at + 2; starting
    // one earlier would find the same line feed again without end. For "a\nb", at is 1, the text
    // becomes "a\r\nb" and the search goes on from 3, the "b".
    for (size_t at = windows.find('\n'); at != std::string::npos; at = windows.find('\n', at + 2))
        windows.insert(at, "\r");
    auto* other = runtime().CreateAsset<LocalizationManager>("Other");
    ASSERT_TRUE(Import(*manager, Table));
    ASSERT_TRUE(Import(*other, windows));
    ASSERT_EQ(other->keys.size(), manager->keys.size());
    for (size_t i = 0; i < manager->keys.size(); ++i)
        EXPECT_EQ(other->keys[i].key, manager->keys[i].key);
    ASSERT_EQ(other->translations.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // A carriage return left on the last cell of a line would show up here, in the header's
        // last language name or in the Russian texts.
        EXPECT_EQ(other->translations[i].Lang, manager->translations[i].Lang);
        EXPECT_EQ(other->translations[i].Items, manager->translations[i].Items);
    }
    EXPECT_EQ(other->Languges,
              (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::Russian}));
    // The empty line after the final line feed is a row too, as the table format has it.
    EXPECT_EQ(manager->keys.back().key, "");
    // Row indexes count from zero and leave out the header: hello is 0, bye 1, the coins row 2 and
    // the empty row 3.
    EXPECT_EQ(manager->keys.back().index, 3);
}

TEST_F(LocalizationManagerTest, AFailedImportChangesNothing) {
    ASSERT_TRUE(Import(*manager, Table));
    EXPECT_EQ(manager->Localize("bye"), "Bye");
    // The last two texts contain a usable row for "bye" with the text "Ciao", so an import applied
    // halfway would change the lookup below. In the third, the row brings two texts for a single
    // language.
    const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"empty file", "", "is empty"},
        {"header cell that is no language", "key\tEnglish\tElvish\nbye\tCiao\tNamarie\n",
         "not a language name"},
        {"more texts than languages", "key\tEnglish\nbye\tCiao\tExtra\n", "has 2 texts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the expected message cannot come from the case before.
        log().Clear();
        EXPECT_FALSE(Import(*manager, c.text));
        EXPECT_TRUE(log().Contains(c.error));
        // Still the four keys and two languages of the first table, the empty last row included.
        EXPECT_EQ(manager->keys.size(), 4u);
        EXPECT_EQ(manager->Languges.size(), 2u);
        EXPECT_EQ(manager->Localize("bye"), "Bye");
    }
}

TEST_F(LocalizationManagerTest, AnImportAfterLookupsIsSeenAtOnceAndDuplicatesKeepTheirFirstRow) {
    ASSERT_TRUE(Import(*manager, Table));
    // Looking up before the second import matters: any result kept from here would come back below
    // as a stale "Bye".
    EXPECT_EQ(manager->Localize("bye"), "Bye");
    ASSERT_TRUE(Import(*manager, "key\tEnglish\nbye\tSee you\nbye\tLater\n"));
    EXPECT_EQ(manager->Localize("bye"), "See you");
    // An import replaces the table and does not merge into it, so a key that is missing from the
    // new text is gone.
    EXPECT_EQ(manager->Localize("hello"), "Undefined Translations!!!");
    EXPECT_TRUE(log().Contains("duplicate"));
}

TEST_F(LocalizationManagerTest, AStoredValueThatIsNoLanguageReadsAsTheDeviceLanguage) {
    ASSERT_TRUE(Import(*manager, Table));
    device->language = SystemLanguage::Russian;
    runtime().prefs().SetString("Language", "Klingon");
    EXPECT_EQ(manager->currentLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(manager->Localize("bye"), "Пока");
    EXPECT_EQ(manager->Localize("hello"), "Привет");
    // The stored value was read three times above, once directly and twice through Localize, but
    // the bad value is reported once.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);

    runtime().prefs().SetString("Language", "10"); // a number of a language is accepted
    // The device is still set to Russian, so the English text can come from nothing but the stored
    // number.
    EXPECT_EQ(manager->Localize("bye"), "Bye");
}

} // namespace

#include "engine/events/SceneEvent.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"

namespace {

// A test-only component that forwards a language to whatever the content wires.
struct LanguageSource : Component {
    SceneEvent<SystemLanguage> chosen;
    // The name given to Field is the key under which the scene JSON lists the wiring, so the two
    // have to match.
    static void Describe(TypeBuilder<LanguageSource>& t) {
        t.Base<Component>();
        t.Field("chosen", &LanguageSource::chosen);
    }
};

class LocalizationContentTest : public Testing::RuntimeFixture {};

TEST_F(LocalizationContentTest, ContentWritesTheCurrentLanguageByItsPropertyName) {
    // Registration has to come before the scene is loaded, since the scene names the component by
    // this string.
    TypeRegistry::Instance().Register<LanguageSource>("Tests.LanguageSource");
    Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Main"]})");
    dir.Write("Resources/Data/LocalizationManager.asset.json", R"({"type": "GameCore.LocalizationManager"})");
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Menu", "components": [
        {"type": "Tests.LanguageSource", "chosen": [
            {"target": {"asset": "Resources/Data/LocalizationManager"}, "method": "currentLanguage"}]}]}]})");
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    // The wiring names a property instead of a function, and invoking the event assigns the
    // language to it. The assignment reaches the preference as well as the loaded asset, as the
    // two checks below show.
    Entity::FindByName("Menu")->GetComponent<LanguageSource>()->chosen.Invoke(SystemLanguage::Russian);
    EXPECT_EQ(runtime().prefs().GetString("Language"), "Russian");
    EXPECT_EQ(Resources::Load<LocalizationManager>("Data/LocalizationManager")->currentLanguage(),
              SystemLanguage::Russian);
}

} // namespace
