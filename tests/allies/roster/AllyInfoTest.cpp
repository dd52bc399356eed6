/*
 * Checks the roster of partners and children: who may be added, what is stored and how damaged
 * text is read back. Two kinds of state run side by side, the records in the asset and the
 * counters in shared variables, and several tests let them differ on purpose. Limits follow the
 * counters, while names and saved text come from the records. Adding updates both, raises the
 * event and then saves; loading and resetting touch the records alone.
 */
#include "allies/roster/AllyInfo.h"

#include "RuntimeFixture.h"
#include "allies/roster/AllyNameGiver.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

class Roster : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        level = runtime().CreateAsset<GameCore::IntVariable>("PlayerLevel");
        allies = runtime().CreateAsset<GameCore::IntVariable>("AllyCount");
        childs = runtime().CreateAsset<GameCore::IntVariable>("ChildCount");
        // Makes the partner counter write itself to the preferences under its asset name, which
        // the last roster test reads back. The child counter is not marked.
        allies->isSavable = true;
        info = runtime().CreateAsset<AllyInfo>("AllyInfo");
        info->_playerLevel = level;
        info->_allyCount = allies;
        info->_childCount = childs;
        // Entry n is the player level needed when n partners are already counted: 1 for the first,
        // 5 for the second, 10 for the third. The length of the table is the upper limit.
        info->_unlockAllayLevells = {1, 5, 10};
        info->_unlockChildLevells = {3};
        info->_onCantAddAlly.AddListener(
            [this](int need) { events.push_back("cant " + std::to_string(need)); });
        info->_onAllyCountMeetToLimit.AddListener([this] { events.push_back("limit"); });
        info->_onCantAddChild.AddListener(
            [this](int need) { events.push_back("child cant " + std::to_string(need)); });
        info->_onChildCountMeetToLimit.AddListener([this] { events.push_back("child limit"); });
    }
    // The default text tells a key that was never written from one that holds an empty text.
    std::string Stored(const char* key) { return runtime().prefs().GetString(key, "(absent)"); }
    static bool IsTableName(const std::string& name) {
        // Comparing a std::string with a C string compares the characters, so a name matches by
        // its text and not by its address.
        return std::find(AllyNameGiver::names.begin(), AllyNameGiver::names.end(), name) !=
               AllyNameGiver::names.end();
    }

    GameCore::IntVariable* level = nullptr;
    GameCore::IntVariable* allies = nullptr;
    GameCore::IntVariable* childs = nullptr;
    AllyInfo* info = nullptr;
    std::vector<std::string> events;
};

TEST_F(Roster, TheUnlockTableLimitsPartnersByPlayerLevel) {
    struct Case {
        int counter, playerLevel;
        bool expected;
        std::vector<std::string> eventsWhenAsked;
    };
    // With counter 1 the entry is 5, so level 4 is refused with "cant 5" and level 5 passes.
    // Counter 3 equals the table's length, so no level helps and the limit event is raised
    // instead. Counter -1 uses the first entry, which level 0 does not reach.
    const Case cases[] =
        {
            {0, 1, true, {}},           {1, 4, false, {"cant 5"}}, {1, 5, true, {}},
            {2, 9, false, {"cant 10"}}, {3, 99, false, {"limit"}}, {7, 99, false, {"limit"}},
            {-1, 1, true, {}}, // a counter below zero reads as 0
            {-1, 0, false, {"cant 1"}},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE("counter " + std::to_string(c.counter) + ", level " + std::to_string(c.playerLevel));
        allies->SetValue(c.counter);
        level->SetValue(c.playerLevel);
        events.clear();
        EXPECT_EQ(info->CanGetAlly(false), c.expected);
        EXPECT_TRUE(events.empty()); // never an event without asking for them
        EXPECT_EQ(info->CanGetAlly(true), c.expected);
        EXPECT_EQ(events, c.eventsWhenAsked);
        EXPECT_EQ(allies->value(), c.counter); // the stored counter stays as written
    }
}

TEST_F(Roster, ChildrenHaveTheirOwnTableAndAnEmptyTableAllowsNone) {
    level->SetValue(3);
    EXPECT_TRUE(info->CanGetChild(true));
    // The child table has one entry, so a count of 1 is already its limit.
    childs->SetValue(1);
    EXPECT_FALSE(info->CanGetChild(true));
    // With no entries even a count of 0 has reached the limit. The refusal is reported as "limit",
    // since there is no level to name.
    info->_unlockAllayLevells.clear();
    allies->SetValue(0);
    EXPECT_FALSE(info->CanGetAlly(true));
    EXPECT_EQ(events, (std::vector<std::string>{"child limit", "limit"}));
}

TEST_F(Roster, AddingRecordsCountsAnnouncesAndThenSavesBothKeys) {
    info->_onAllyAdded.AddListener([this] {
        // The record and the counter come before the event; the save after it.
        events.push_back("added " + std::to_string(info->AllyCount()) + " counter " +
                         std::to_string(allies->value()) + " stored " + Stored(AllyInfo::PARTNERS));
    });
    info->AddAlly(AnimalData{"Sam"});
    EXPECT_EQ(events, std::vector<std::string>{"added 1 counter 1 stored (absent)"});
    EXPECT_EQ(Stored("Partners"), R"([{"Name":"Sam"}])");
    EXPECT_EQ(Stored("Childs"), "[]");
    // The save also flushes the preferences, so nothing is left pending once AddAlly returns.
    EXPECT_FALSE(runtime().prefs().HasUnsavedChanges());

    // Changes the stored text behind the roster's back. Adding a child then restores it from the
    // records in memory.
    runtime().prefs().SetString("Partners", "overwritten");
    info->AddChild(AnimalData{});
    EXPECT_EQ(Stored("Partners"), R"([{"Name":"Sam"}])"); // every save writes both keys
    EXPECT_EQ(Stored("Childs"), R"([{"Name":null}])");
    EXPECT_EQ(childs->value(), 1);
}

TEST_F(Roster, StoredRostersRoundTripAndAbsentKeysAreEmpty) {
    info->Load();
    EXPECT_EQ(info->AllyCount(), 0);
    EXPECT_EQ(info->ChildCount(), 0);

    // A name outside ASCII checks that the text encoding survives saving and loading.
    info->AddAlly(AnimalData{"Сэм"});
    info->AddAlly(AnimalData{});
    info->AddChild(AnimalData{"Ann"});
    // Clears the records in memory but not the stored text, which is why the Load below brings
    // them back.
    info->ResetDefault();
    EXPECT_EQ(info->AllyCount(), 0);
    info->Load();
    ASSERT_EQ(info->AllyCount(), 2);
    EXPECT_EQ(info->GetPartnerNameByIndex(0), "Сэм");
    // A record without a name comes back without one, not with an empty one; only the lookup by
    // index turns it into "".
    EXPECT_FALSE(info->Partners()[1].Name.has_value());
    EXPECT_EQ(info->GetPartnerNameByIndex(1), "");
    EXPECT_EQ(info->GetChildNameByIndex(0), "Ann");
    EXPECT_EQ(allies->value(), 2); // loading leaves the counters alone
    // This covers the first Load as well: absent keys are a normal start and are not logged as
    // errors.
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

TEST_F(Roster, DamagedStoredTextLoadsEmptyLogsOnceAndIsKeptUntilTheNextSave) {
    runtime().prefs().SetString("Partners", "{not json");
    // Valid JSON with bad elements: a number, a name of the wrong type and an object without a
    // name. They become nameless records instead of being dropped, so the count stays 4 and later
    // indexes do not shift.
    runtime().prefs().SetString("Childs", R"([{"Name":"Kim"}, 5, {"Name": 7}, {}])");
    info->Load();
    EXPECT_EQ(info->AllyCount(), 0);
    ASSERT_EQ(info->ChildCount(), 4);
    EXPECT_EQ(info->GetChildNameByIndex(0), "Kim");
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(info->Childs()[static_cast<size_t>(i)].Name.has_value()) << i;
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 2u); // one per damaged key
    // Loading does not write, so the unreadable text stays in place until something is saved.
    EXPECT_EQ(Stored("Partners"), "{not json");

    info->AddAlly(AnimalData{"Sam"});
    EXPECT_EQ(Stored("Partners"), R"([{"Name":"Sam"}])");
    EXPECT_EQ(Stored("Childs"), R"([{"Name":"Kim"},{"Name":null},{"Name":null},{"Name":null}])");
}

TEST_F(Roster, NamesPastTheRecordsAreDrawnFromTheTable) {
    info->AddAlly(AnimalData{"A"});
    info->AddAlly(AnimalData{"B"});
    info->AddAlly(AnimalData{"C"});
    // A fixed seed makes the draws repeatable, so the check for differing names below cannot fail
    // by chance from run to run.
    Random::InitState(7);
    std::vector<std::string> drawn;
    // Index 5 lies past the three records. Nothing is remembered for it, so repeated calls may
    // give different names.
    for (int i = 0; i < 20; ++i)
        drawn.push_back(info->GetPartnerNameByIndex(5));
    for (const std::string& name : drawn)
        EXPECT_TRUE(IsTableName(name)) << name;
    EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [&](const std::string& n) { return n != drawn[0]; }),
              0);
    EXPECT_EQ(info->GetPartnerNameByIndex(2), "C");
    // No child was added, so even index 0 is past the records and gets a name from the table.
    EXPECT_TRUE(IsTableName(info->GetChildNameByIndex(0)));
}

TEST_F(Roster, ResetStartsEmptyRostersAndDeathsLowerOnlyTheCounters) {
    info->AddChild(AnimalData{"Kid"});
    info->ResetDefault();
    info->AddAlly(AnimalData{"Sam"});
    EXPECT_EQ(info->ChildCount(), 0);
    // The reset itself does not show in the stored text until a save; adding Sam writes both keys,
    // the emptied child roster among them.
    EXPECT_EQ(Stored("Childs"), "[]");
    EXPECT_EQ(childs->value(), 1); // the reset leaves counters alone

    allies->SetValue(0);
    // Lowers the counter with no floor at 0, so it becomes -1, which the limit check reads as 0.
    // Sam's record stays.
    info->RemoveAllyCount();
    EXPECT_EQ(allies->value(), -1);
    EXPECT_EQ(info->AllyCount(), 1);
    EXPECT_EQ(runtime().prefs().GetInt("AllyCount", 99), -1);
}

TEST(AllyNameGiver, TheTableHoldsEveryNameWithTwoDoubles) {
    // Entries are plain pointers, and a fixed-size array with too few initialisers ends in null
    // ones; this catches such a gap before a name is built from it.
    EXPECT_TRUE(std::none_of(AllyNameGiver::names.begin(), AllyNameGiver::names.end(),
                             [](const char* n) { return n == nullptr; }));
    // These checks go by position, so adding or removing a name earlier in the table shifts them.
    // The repeated names are part of the table and must not be merged.
    EXPECT_STREQ(AllyNameGiver::names[2], "Alex");
    EXPECT_STREQ(AllyNameGiver::names[10], "Alex");
    EXPECT_STREQ(AllyNameGiver::names[5], "Charlie");
    EXPECT_STREQ(AllyNameGiver::names[36], "Charlie");
    EXPECT_STREQ(AllyNameGiver::names[160], "Zander");
}

} // namespace
