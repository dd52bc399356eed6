/*
 * Checks the conditions that gate missions: ally count, player level, stat level and current stat
 * percentage. One fixture creates requirements and their input variables in code to test the
 * comparisons at their limits and the handling of missing inputs. The other loads a scene whose
 * requirements name no input variable, to show that the counters are then found at fixed resource
 * paths.
 */
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"
#include "missions/requirements/AllyCountRequirement.h"
#include "missions/requirements/LevelRequirement.h"
#include "missions/requirements/StatRequirement.h"
#include "missions/requirements/StatRequirmentsByCurrentPercent.h"
#include "progression/stats/StatType.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class Requirements : public Testing::RuntimeFixture {
protected:
    template <class R>
    R* Make() {
        // Every requirement gets an entity of its own, so the kinds cannot affect each other
        // through a shared one.
        return Entity::Create("Mission")->AddComponent<R>();
    }
    GameCore::IntVariable* Int(const std::string& name, int value) {
        auto* variable = runtime().CreateAsset<GameCore::IntVariable>(name);
        variable->SetValue(value);
        return variable;
    }
    // A stat of maximum 100 at every level.
    StatType* Stat(int level, float value) {
        auto* maxima = runtime().CreateAsset<GameCore::FloatRuntimeSet>();
        auto* prices = runtime().CreateAsset<GameCore::IntRuntimeSet>();
        // Ten levels with the same maximum keep the percentage independent of the level: a value
        // of 50 is always one half.
        maxima->CopyFrom(std::vector<float>(10, 100.0f));
        prices->CopyFrom(std::vector<int>(10, 10));
        auto* stat = runtime().CreateAsset<StatType>("Hunger");
        stat->_maxValuesByLevel = maxima;
        stat->_pricesByLevel = prices;
        // A new stat starts at level 1, so level 3 takes two upgrades and level 1 takes none.
        for (int i = 1; i < level; ++i)
            stat->Upgrade();
        // The value is set last, so whatever the upgrades do to it does not carry over into the
        // test.
        stat->SetCurrent_value(value);
        return stat;
    }
};

TEST_F(Requirements, EachKindComparesItsValueWithItsThreshold) {
    auto* allies = Make<AllyCountRequirement>();
    // Reaching the needed count is enough, as 2 of 2 shows. A need of 0 holds even for a count of
    // -1, which a plain "count >= needed" would reject.
    for (const auto& [count, needed, holds] :
         {std::tuple{0, 0, true}, {-1, 0, true}, {1, 2, false}, {2, 2, true}}) {
        allies->_allyCount = Int("AllyCount", count);
        allies->_neededAllyCount = needed;
        EXPECT_EQ(allies->isSatisfied(), holds) << count << " allies, " << needed << " needed";
    }
    auto* level = Make<LevelRequirement>();
    // A requirement whose level was never set asks for level 1.
    EXPECT_EQ(static_cast<int>(level->_neededLevel), 1);
    for (const auto& [playerLevel, needed, holds] : {std::tuple{1, 1, true}, {2, 3, false}, {3, 3, true}}) {
        level->_playerlevel = Int("PlayerLevel", playerLevel);
        level->_neededLevel = needed;
        EXPECT_EQ(level->isSatisfied(), holds) << "level " << playerLevel << ", " << needed << " needed";
    }
    auto* statLevel = Make<StatRequirement>();
    for (const auto& [statLevelValue, needed, holds] :
         {std::tuple{1, 1, true}, {2, 3, false}, {3, 3, true}}) {
        statLevel->_stat = Stat(statLevelValue, 50.0f);
        statLevel->_neededLevel = needed;
        EXPECT_EQ(statLevel->isSatisfied(), holds)
            << "stat level " << statLevelValue << ", " << needed << " needed";
    }
    auto* percent = Make<StatRequirmentsByCurrentPercent>();
    // The requirement holds while the value is strictly below this share of the maximum: 49.9 /
    // 100 = 0.499 holds, and exactly 0.5 does not.
    percent->minValue = 0.5f;
    for (const auto& [value, holds] :
         {std::pair{49.9f, true}, {50.0f, false}, {80.0f, false}, {0.0f, true}}) {
        percent->_stat = Stat(1, value);
        EXPECT_EQ(percent->isSatisfied(), holds) << value << " of 100";
    }
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

TEST_F(Requirements, AMissingInputDoesNotHoldAndIsReportedOnce) {
    auto* level = Make<LevelRequirement>();
    auto* stat = Make<StatRequirmentsByCurrentPercent>();
    // Three rounds over two requirements give six failed checks but two errors, so each
    // requirement reports its missing input once and still answers false every time.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(level->isSatisfied());
        EXPECT_FALSE(stat->isSatisfied());
    }
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 2u);
}

class RequirementContent : public Testing::RuntimeFixture {
protected:
    // Neither requirement in the scene names its variable; only the thresholds are authored, 2
    // allies and level 5. The files must exist before the runtime starts on the directory.
    void SetUp() override {
        dir.Write("project.json", R"({"scenes": ["Main"]})");
        dir.Write("Resources/Data/AllyInfo/AllyCount.asset.json",
                  R"({"type": "GameCore.IntVariable", "_value": 2})");
        dir.Write("Resources/Data/Player/Stats/Experience/PlayerLevel.asset.json",
                  R"({"type": "GameCore.IntVariable", "_value": 4})");
        dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Mission", "components": [
            {"type": "QuestEngine.AllyCountRequirement", "_neededAllyCount": {"UseConstant": true, "ConstantValue": 2}},
            {"type": "QuestEngine.LevelRequirement", "_neededLevel": {"UseConstant": true, "ConstantValue": 5}}]}]})");
        StartRuntime(dir.path().string());
        ASSERT_TRUE(runtime().LoadScene("Main"));
    }
    // A member rather than a local of SetUp, because the test body still loads an asset from the
    // project after SetUp has returned.
    Testing::TempDir dir;
};

TEST_F(RequirementContent, UnsetCountersAreFoundAtTheirResourcePaths) {
    Entity* mission = Entity::FindByName("Mission");
    ASSERT_NE(mission, nullptr);
    auto* allies = mission->GetComponent<AllyCountRequirement>();
    auto* level = mission->GetComponent<LevelRequirement>();
    // Comparing pointers shows that the requirement holds the loaded asset itself and not a
    // variable with an equal value.
    EXPECT_EQ(allies->_allyCount.get(), Resources::Load<GameCore::IntVariable>("Data/AllyInfo/AllyCount"));
    // The stored count of 2 meets the needed 2.
    EXPECT_TRUE(allies->isSatisfied());
    EXPECT_FALSE(level->isSatisfied()); // level 4 of 5
}

} // namespace
