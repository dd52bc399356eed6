/*
 * Tests the stat asset itself: clamped reads and writes of its value, the order of its events,
 * upgrades, and the level kept in the preferences under the stat's name plus "Level". Tests put
 * that key in place before the stat is first used, because the first use takes the level over from
 * there. Record then shows which events a call raised and in which order. The last test covers
 * tables that are too short or absent.
 */
#include "progression/stats/StatType.h"

#include "GameCore/variables/FloatVariable.h"
#include "GameCore/variables/IntVariable.h"
#include "StatTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace QuestEngine;

namespace {

class StatTypeTest : public StatTesting::StatFixture {};

// A write is clamped to 0..100 first and compared with the stored value afterwards. So -5 over 90
// stores 0 and announces it, while 130 over 100 changes nothing and stays silent. "empty" goes out
// before the new value.
TEST_F(StatTypeTest, WritingTheValueClampsAndAnnouncesInOrder) {
    struct Case {
        float start, write, stored;
        Strings expected;
    } cases[] = {
        {90, 130, 100, {"value 100", "percentage 1"}},
        {90, 45, 45, {"value 45", "percentage 0.45"}},
        {90, -5, 0, {"empty", "value 0", "percentage 0"}},
        {100, 130, 100, {}}, // the clamped value equals the stored one: nothing is raised
        {0, -3, 0, {}},
        {45, 45, 45, {}},
    };
    for (const Case& c : cases) {
        StatType* stat = MakeStat("Health");
        // Set directly on the constant, which goes past the clamping and the events of
        // SetCurrent_value.
        stat->current_value.ConstantValue = c.start;
        Record(stat);
        stat->SetCurrent_value(c.write);
        EXPECT_FLOAT_EQ(stat->Current_value(), c.stored) << c.start << " <- " << c.write;
        EXPECT_EQ(events, c.expected) << c.start << " <- " << c.write;
        events.clear();
    }
}

TEST_F(StatTypeTest, IncreaseAndDecreaseGoThroughTheCheckedWrite) {
    StatType* stat = MakeStat("Hunger");
    stat->current_value.ConstantValue = 3.0f;
    Record(stat);
    stat->Decreace(5);
    EXPECT_EQ(events, (Strings{"empty", "value 0", "percentage 0"}));

    auto* ints = runtime().CreateAsset<GameCore::IntVariable>("Ints");
    ints->SetValue(20);
    auto* floats = runtime().CreateAsset<GameCore::FloatVariable>("Floats");
    floats->SetValue(2.5f);
    // 0 + 20 + 2.5 - 0.5 - 2.5 = 19.5; each step stays between 0 and 100, so no clamping blurs the
    // sum.
    stat->Increace(ints);
    stat->Increace(floats);
    stat->Decreace(0.5f);
    stat->Decreace(floats);
    EXPECT_FLOAT_EQ(stat->Current_value(), 19.5f);
    // The cast names the variable type for the overload. A null variable is logged and leaves the
    // value alone.
    stat->Increace(static_cast<GameCore::IntVariable*>(nullptr));
    EXPECT_FLOAT_EQ(stat->Current_value(), 19.5f);
    EXPECT_TRUE(log().Contains("no variable given"));
}

TEST_F(StatTypeTest, ReadingClampsAnOutOfRangeStoredValue) {
    StatType* stat = MakeStat("Health");
    stat->current_value.ConstantValue = 150.0f;
    EXPECT_FLOAT_EQ(stat->Current_value(), 100.0f);
    stat->current_value.ConstantValue = -4.0f;
    EXPECT_FLOAT_EQ(stat->Current_value(), 0.0f);
}

TEST_F(StatTypeTest, ALinkedSavableVariablePersistsTheValue) {
    auto* stored = runtime().CreateAsset<GameCore::FloatVariable>("HealthValue");
    stored->isSavable = true;
    StatType* stat = MakeStat("Health");
    stat->current_value.UseConstant = false;
    stat->current_value.Variable = stored;
    stat->SetCurrent_value(42);
    // The key is the variable's name, not the stat's, and the value is there right after the
    // write, without a separate save.
    EXPECT_FLOAT_EQ(runtime().prefs().GetFloat("HealthValue"), 42.0f);
}

TEST_F(StatTypeTest, UpgradeRaisesTheMaximumBeforeTheRefillAndSaves) {
    StatType* stat = MakeStat("Health");
    stat->current_value.ConstantValue = 50.0f;
    Record(stat);
    EXPECT_EQ(stat->UpgradePrice(), 10);
    stat->Upgrade();
    // The maximum has to rise to 110 before the value is filled up, or the refill would stop at
    // the old 100. "upgraded" comes last, when the value is already full.
    EXPECT_EQ(events, (Strings{"max 110", "value 110", "percentage 1", "upgraded"}));
    EXPECT_EQ(stat->Level(), 2);
    EXPECT_EQ(stat->UpgradePrice(), 20);
    EXPECT_EQ(runtime().prefs().GetInt("HealthLevel"), 2);
}

TEST_F(StatTypeTest, UpgradeAtTenKeepsTenButStillRefillsSavesAndAnnounces) {
    runtime().prefs().SetInt("HealthLevel", 10);
    StatType* stat = MakeStat("Health");
    stat->current_value.ConstantValue = 50.0f;
    stat->_maxLevel.ConstantValue = 25; // the authored maximum never lifts the fixed bound
    // This read also loads the level, which has to happen before the key is deleted below.
    ASSERT_EQ(stat->Level(), 10);
    Record(stat);
    runtime().prefs().DeleteKey("HealthLevel"); // so that the check below sees a fresh save
    stat->Upgrade();
    EXPECT_EQ(stat->Level(), 10);
    // Level 10 has the maximum 100 + 9 * 10 = 190, so the value goes from 50 to 190 although the
    // level stays.
    EXPECT_EQ(events, (Strings{"max 190", "value 190", "percentage 1", "upgraded"}));
    EXPECT_EQ(runtime().prefs().GetInt("HealthLevel"), 10);
    EXPECT_TRUE(stat->FullUpgraded());
}

// The bound is the smaller number: an authored 5 is full at 5 and also beyond it at 7, while 25
// counts as 10, so 9 is not yet full and 10 is.
TEST_F(StatTypeTest, FullUpgradedUsesTheSmallerOfTheAuthoredMaximumAndTen) {
    struct Case {
        int maxLevel, level;
        bool full;
    } cases[] = {{5, 4, false}, {5, 5, true}, {5, 7, true}, {25, 9, false}, {25, 10, true}, {10, 10, true}};
    for (const Case& c : cases) {
        runtime().prefs().SetInt("StaminaLevel", c.level);
        StatType* stat = MakeStat("Stamina");
        stat->_maxLevel.ConstantValue = c.maxLevel;
        EXPECT_EQ(stat->FullUpgraded(), c.full) << c.maxLevel << " at " << c.level;
    }
}

TEST_F(StatTypeTest, ResetDefaultReturnsToLevelOneFull) {
    runtime().prefs().SetInt("HealthLevel", 4);
    StatType* stat = MakeStat("Health");
    stat->current_value.ConstantValue = 20.0f;
    stat->ResetDefault();
    EXPECT_EQ(stat->Level(), 1);
    // Full by the maximum of level 1, which is 100, and not by the 130 of the level 4 it came
    // from.
    EXPECT_FLOAT_EQ(stat->Current_value(), 100.0f);
    EXPECT_EQ(runtime().prefs().GetInt("HealthLevel"), 1);
}

// A stored level is held between 1 and the length of the tables: 0 and -7 become 1, 99 becomes 10,
// and 8 with five entries becomes 5.
TEST_F(StatTypeTest, LoadReadsTheStoredLevelWithinTheTables) {
    struct Case {
        bool present;
        int stored, tableLevels, authored, expected;
    } cases[] = {
        {false, 0, 10, 3, 3}, // absent: the authored level stays
        {true, 4, 10, 1, 4},   {true, 0, 10, 5, 1}, {true, -7, 10, 5, 1},
        {true, 99, 10, 1, 10}, {true, 8, 5, 1, 5}, // never past the shorter tables
    };
    for (const Case& c : cases) {
        // The preferences live on from row to row, so a row meant to have no stored level could
        // otherwise see an earlier one.
        runtime().prefs().DeleteKey("SpeedLevel");
        if (c.present) runtime().prefs().SetInt("SpeedLevel", c.stored);
        StatType* stat = MakeStat("Speed", c.tableLevels);
        stat->level.ConstantValue = c.authored;
        Record(stat);
        stat->Load();
        EXPECT_EQ(stat->Level(), c.expected) << c.present << " " << c.stored;
        EXPECT_FLOAT_EQ(stat->Max_value(), 100.0f + 10.0f * static_cast<float>(c.expected - 1));
        // Loading is silent: the recorder was attached before it, and even a changed level raises
        // nothing.
        EXPECT_TRUE(events.empty());
    }
    EXPECT_FALSE(log().Contains("has no entry"));
}

TEST_F(StatTypeTest, TheStoredLevelIsLoadedBeforeTheFirstUseWithoutASlider) {
    runtime().prefs().SetInt("HealthLevel", 6);
    StatType* stat = MakeStat("Health");
    // 60 is the price at level 6, so asking for the price is enough to load the stored level.
    // Otherwise the upgrade would start from the authored level and save over the 6.
    EXPECT_EQ(stat->UpgradePrice(), 60);
    stat->Upgrade();
    EXPECT_EQ(stat->Level(), 7);
    EXPECT_EQ(runtime().prefs().GetInt("HealthLevel"), 7);

    // A save before any read keeps the stored level instead of writing the authored one over it.
    runtime().prefs().SetInt("HungerLevel", 3);
    StatType* hunger = MakeStat("Hunger");
    hunger->SaveValues();
    EXPECT_EQ(runtime().prefs().GetInt("HungerLevel"), 3);
}

TEST_F(StatTypeTest, InitializeOnEnableSceneLoadsAndAnnouncesTheState) {
    runtime().prefs().SetInt("HealthLevel", 2);
    StatType* stat = MakeStat("Health");
    stat->current_value.ConstantValue = 55.0f;
    Record(stat);
    stat->InitializeOnEnableScene();
    // 55 of 110 is 0.5. With the maximum of level 1 it would be 0.55, so the level has to be
    // loaded before the events go out.
    EXPECT_EQ(events, (Strings{"value 55", "percentage 0.5"}));
    EXPECT_EQ(stat->Level(), 2);
}

// An upgrade pad charges for every upgrade, so the level must never pass the level the tables price,
// neither when written nor when read back; the short table is reported once, not on every read.
TEST_F(StatTypeTest, AShortTableBoundsTheLevelAndIsReportedOnce) {
    StatType* stat = MakeStat("Health", 3);
    // With three entries the first two upgrades lead to level 3 and the other three leave it
    // there, with the maximum 120 and the price 30.
    for (int i = 0; i < 5; ++i)
        stat->Upgrade();
    EXPECT_EQ(stat->Level(), 3);
    EXPECT_TRUE(stat->FullUpgraded());
    EXPECT_EQ(runtime().prefs().GetInt("HealthLevel"), 3);
    EXPECT_FLOAT_EQ(stat->Max_value(), 120.0f);
    EXPECT_EQ(stat->UpgradePrice(), 30);
    (void)stat->Percentage();
    // The upgrades and all the reads above meet the same short table, yet just one error may be
    // logged.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log().Contains("_maxValuesByLevel has entries for 3 levels, not 10"));

    // The next run reads back what was saved: nothing to clamp, nothing more to report.
    StatType* next = MakeStat("Health", 3);
    next->Load();
    EXPECT_EQ(next->Level(), 3);
    EXPECT_TRUE(next->FullUpgraded());
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Warning).empty());
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 2u) << "once for each asset";

    // An authored maximum below ten bounds the level the same way, and is no fault.
    StatType* capped = MakeStat("Stamina");
    capped->_maxLevel.ConstantValue = 4;
    for (int i = 0; i < 6; ++i)
        capped->Upgrade();
    EXPECT_EQ(capped->Level(), 4);
    EXPECT_EQ(runtime().prefs().GetInt("StaminaLevel"), 4);

    auto* bare = runtime().CreateAsset<StatType>("Bare");
    // With no table the maximum is 0, and the percentage has to come out as 0 instead of a
    // division by it.
    EXPECT_FLOAT_EQ(bare->Max_value(), 0.0f);
    EXPECT_FLOAT_EQ(bare->Percentage(), 0.0f);
    EXPECT_TRUE(log().Contains("_maxValuesByLevel has no entries"));
    // Two short tables and the bare asset make three errors; the capped stat adds none.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 3u);
}

} // namespace
