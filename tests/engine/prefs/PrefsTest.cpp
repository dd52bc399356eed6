/*
 * Runs one set of behaviour tests against a memory store and a SQLite store, so that both keep the
 * same contract for typed values, defaults, deletes, key order and saving. The fixture opens the
 * store named by the test parameter in a fresh temporary folder. Tests write through it, check it,
 * call SaveAndReopen() and check again. For a durable entry the second check reads a new store
 * object loaded from the file; for the others it reads the same live object after a save.
 */
#include "TempFolder.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/internal/SqlitePrefs.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using Engine::PrefKind;

namespace {

// One store under test. `durable` stores are closed and reopened from their file by SaveAndReopen().
struct StoreKind {
    const char* name;
    // May be called more than once per test: a second call with the same folder opens the same
    // "p.db" again.
    std::function<std::unique_ptr<Engine::Prefs>(const PrefsTesting::TempFolder&)> open;
    bool durable;
};

// "Sqlite" and "SqliteReopened" open alike and differ only in the flag. The first shows that a
// live store still works after a save, the second that the file holds the same state.
const StoreKind kStores[] = {
    {"Memory", [](const PrefsTesting::TempFolder&) { return std::make_unique<Engine::MemoryPrefs>(); },
     false},
    {"Sqlite",
     [](const PrefsTesting::TempFolder& folder) { return Engine::SqlitePrefs::Open(folder.File("p.db")); },
     false},
    {"SqliteReopened",
     [](const PrefsTesting::TempFolder& folder) { return Engine::SqlitePrefs::Open(folder.File("p.db")); },
     true},
};

// The behaviour every store shares. Each test checks the store before and after SaveAndReopen(), so the
// same table also proves that saving keeps the visible state and that the SQLite file holds it.
class Prefs : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { prefs_ = GetParam().open(folder_); }

    Engine::Prefs& prefs() { return *prefs_; }

    void SaveAndReopen() {
        ASSERT_TRUE(prefs_->Save());
        if (!GetParam().durable) return;
        // The old store must be gone before the next one opens, so that the new one loads what
        // reached the file and two connections never overlap.
        prefs_.reset();
        prefs_ = GetParam().open(folder_);
    }

private:
    // Members are destroyed in reverse order, so the store closes while its folder object still
    // exists. Keep the folder declared first.
    PrefsTesting::TempFolder folder_;
    std::unique_ptr<Engine::Prefs> prefs_;
};

struct StoredValue {
    const char* key;
    PrefKind kind;
    std::int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue = {};
};

// The keys must stay distinct, because the whole table is written before the first value is read
// back. The "Nul" text is built with an explicit length of 3, since a plain literal would end at
// its zero byte.
const StoredValue kValues[] = {
    {"Coins", PrefKind::Int, 125},
    {"Int.Min", PrefKind::Int, std::numeric_limits<std::int32_t>::min()},
    {"Int.Max", PrefKind::Int, std::numeric_limits<std::int32_t>::max()},
    {"Volume", PrefKind::Float, 0, 0.1f},
    {"Float.Lowest", PrefKind::Float, 0, std::numeric_limits<float>::lowest()},
    {"Float.Denormal", PrefKind::Float, 0, std::numeric_limits<float>::denorm_min()},
    {"Float.Infinity", PrefKind::Float, 0, -std::numeric_limits<float>::infinity()},
    {"Language", PrefKind::String, 0, 0, "Russian"},
    {"Empty", PrefKind::String, 0, 0, ""},
    {"Unicode", PrefKind::String, 0, 0, "Привет, мир"},
    {"Json", PrefKind::String, 0, 0, R"({"x":1.5,"y":-2,"z":0})"},
    {"Nul", PrefKind::String, 0, 0, std::string("a\0b", 3)},
    {"Long", PrefKind::String, 0, 0, std::string(100'000, 'x')},
    {"", PrefKind::Int, 7},
    {"Key with spaces and 'quotes'", PrefKind::Int, 8},
};

void WriteValue(Engine::Prefs& prefs, const StoredValue& value) {
    switch (value.kind) {
    case PrefKind::Int:
        prefs.SetInt(value.key, value.intValue);
        break;
    case PrefKind::Float:
        prefs.SetFloat(value.key, value.floatValue);
        break;
    case PrefKind::String:
        prefs.SetString(value.key, value.stringValue);
        break;
    // None is the kind reported for an absent key, so there is nothing to write.
    case PrefKind::None:
        break;
    }
}

// The defaults passed to the getters, -1 and "default", match no value in the table, so a getter
// that falls back to its default fails here.
void ExpectValue(const Engine::Prefs& prefs, const StoredValue& value) {
    SCOPED_TRACE(std::string("key '") + value.key + "'");
    EXPECT_TRUE(prefs.HasKey(value.key));
    EXPECT_EQ(prefs.Kind(value.key), value.kind);
    switch (value.kind) {
    case PrefKind::Int:
        EXPECT_EQ(prefs.GetInt(value.key, -1), value.intValue);
        break;
    case PrefKind::Float:
        EXPECT_EQ(prefs.GetFloat(value.key, -1), value.floatValue);
        break;
    case PrefKind::String:
        EXPECT_EQ(prefs.GetString(value.key, "default"), value.stringValue);
        break;
    case PrefKind::None:
        break;
    }
}

TEST_P(Prefs, ValuesReadBackAsWritten) {
    for (const StoredValue& value : kValues)
        WriteValue(prefs(), value);
    for (const StoredValue& value : kValues)
        ExpectValue(prefs(), value);
    SaveAndReopen();
    for (const StoredValue& value : kValues)
        ExpectValue(prefs(), value);
}

TEST_P(Prefs, AbsentKeysReadAsTheDefault) {
    EXPECT_EQ(prefs().GetInt("Missing"), 0);
    EXPECT_EQ(prefs().GetInt("Missing", 42), 42);
    EXPECT_EQ(prefs().GetFloat("Missing"), 0.0f);
    EXPECT_EQ(prefs().GetFloat("Missing", 1.5f), 1.5f);
    EXPECT_EQ(prefs().GetString("Missing"), "");
    EXPECT_EQ(prefs().GetString("Missing", "fallback"), "fallback");
    EXPECT_FALSE(prefs().HasKey("Missing"));
    EXPECT_EQ(prefs().Kind("Missing"), PrefKind::None);
    EXPECT_TRUE(prefs().Keys().empty());
}

// NaN compares unequal to itself, so it would fail the EXPECT_EQ in ExpectValue and needs isnan
// instead of a row in kValues.
TEST_P(Prefs, NaNReadsBackAsNaN) {
    prefs().SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(prefs().GetFloat("NaN")));
    SaveAndReopen();
    EXPECT_EQ(prefs().Kind("NaN"), PrefKind::Float);
    EXPECT_TRUE(std::isnan(prefs().GetFloat("NaN")));
}

TEST_P(Prefs, GettersOfAnotherTypeReturnTheirDefault) {
    prefs().SetInt("Int", 5);
    prefs().SetFloat("Float", 2.5f);
    // The text looks like a number on purpose: GetInt must still return its default and not parse
    // a 7 out of it.
    prefs().SetString("String", "7");
    auto expectOnlyOwnType = [this] {
        EXPECT_EQ(prefs().GetFloat("Int", -1.0f), -1.0f);
        EXPECT_EQ(prefs().GetString("Int", "d"), "d");
        EXPECT_EQ(prefs().GetInt("Float", -1), -1);
        EXPECT_EQ(prefs().GetString("Float", "d"), "d");
        EXPECT_EQ(prefs().GetInt("String", -1), -1);
        EXPECT_EQ(prefs().GetFloat("String", -1.0f), -1.0f);
    };
    expectOnlyOwnType();
    SaveAndReopen();
    expectOnlyOwnType();

    // A write of another type replaces the value and its type.
    prefs().SetString("Int", "now text");
    prefs().SetInt("String", 3);
    SaveAndReopen();
    EXPECT_EQ(prefs().Kind("Int"), PrefKind::String);
    EXPECT_EQ(prefs().GetInt("Int", -1), -1);
    EXPECT_EQ(prefs().GetString("Int"), "now text");
    EXPECT_EQ(prefs().Kind("String"), PrefKind::Int);
    EXPECT_EQ(prefs().GetInt("String"), 3);
}

TEST_P(Prefs, DeleteKeyRemovesOneKey) {
    prefs().SetInt("Keep", 1);
    prefs().SetInt("Drop", 2);
    // After this save "Drop" is in a durable store's file, so the delete below has to remove a
    // stored row and not just cancel a pending write.
    SaveAndReopen();
    prefs().DeleteKey("Drop");
    prefs().DeleteKey("NeverWritten");
    EXPECT_FALSE(prefs().HasKey("Drop"));
    EXPECT_EQ(prefs().GetInt("Drop", -1), -1);
    EXPECT_EQ(prefs().Kind("Drop"), PrefKind::None);
    SaveAndReopen();
    EXPECT_EQ(prefs().Keys(), std::vector<std::string>{"Keep"});

    // Deleted and written again before a save: the last write wins.
    prefs().DeleteKey("Keep");
    prefs().SetFloat("Keep", 4.5f);
    // Written and deleted between two saves, so this key must not show up after the next one.
    prefs().SetInt("Fresh", 1);
    prefs().DeleteKey("Fresh");
    SaveAndReopen();
    EXPECT_EQ(prefs().Keys(), std::vector<std::string>{"Keep"});
    EXPECT_EQ(prefs().GetFloat("Keep"), 4.5f);
}

TEST_P(Prefs, DeleteAllRemovesEveryKeyAndLaterWritesStay) {
    prefs().SetInt("A", 1);
    prefs().SetString("B", "b");
    SaveAndReopen();
    // "A" and "B" are saved by now while "C" is still pending. DeleteAll has to drop both sorts,
    // yet keep "After", which is written later but goes out in the same save.
    prefs().SetInt("C", 3);
    prefs().DeleteAll();
    EXPECT_TRUE(prefs().Keys().empty());
    EXPECT_FALSE(prefs().HasKey("A"));
    prefs().SetInt("After", 9);
    SaveAndReopen();
    EXPECT_EQ(prefs().Keys(), std::vector<std::string>{"After"});
    EXPECT_EQ(prefs().GetInt("After"), 9);
}

TEST_P(Prefs, KeysAreSortedBytewise) {
    for (const char* key : {"b", "a.b", "B", "a", "Ä", "_"})
        prefs().SetInt(key, 1);
    // In bytes: 'B' is 0x42, '_' 0x5F, 'a' 0x61, 'b' 0x62, and "Ä" starts with 0xC3 in UTF-8. It
    // comes last only if bytes compare as unsigned; "a" precedes "a.b" as its prefix.
    const std::vector<std::string> expected = {"B", "_", "a", "a.b", "b", "Ä"};
    EXPECT_EQ(prefs().Keys(), expected);
    SaveAndReopen();
    EXPECT_EQ(prefs().Keys(), expected);
}

TEST_P(Prefs, SaveWithNothingChangedSucceeds) {
    EXPECT_TRUE(prefs().Save());
    prefs().SetInt("A", 1);
    EXPECT_TRUE(prefs().Save());
    // This second save has no pending change and must still report success.
    EXPECT_TRUE(prefs().Save());
    EXPECT_EQ(prefs().GetInt("A"), 1);
}

// The entry's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Stores, Prefs, testing::ValuesIn(kStores),
                         [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

} // namespace
