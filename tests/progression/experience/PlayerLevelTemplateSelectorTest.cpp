/*
 * Checks how a template is drawn for the player's level: mostly from a bag of entries at or below
 * that level, sometimes from harder ones above it. The fixture creates the level variable and the
 * selector as runtime assets and links them, so changing the level variable is enough to make a
 * later draw work from a new bag. Draw turns the result into a name, which lets the tests compare
 * plain strings and sets.
 */
#include "progression/experience/PlayerLevelTemplateSelector.h"

#include "RuntimeFixture.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using QuestEngine::PlayerLevelTemplateSelector;

class SelectorTest : public Engine::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        level = runtime().CreateAsset<GameCore::IntVariable>("PlayerLevel");
        level->SetValue(1);
        selector = runtime().CreateAsset<PlayerLevelTemplateSelector>("AnimalsByLevel");
        selector->_playerLevel = level;
    }
    // Appends straight to the selector's list, in call order. The entity stays inactive because it
    // serves as a template, not as something present in the world.
    void Entry(const std::string& name, int fromLevel) {
        Engine::Entity* entity = Engine::Entity::Create(name);
        entity->SetActive(false);
        selector->_templates.push_back({fromLevel, entity});
    }
    std::string Draw() {
        Engine::Entity* drawn = selector->Get();
        return drawn ? drawn->name() : "none";
    }

    GameCore::IntVariable* level = nullptr;
    PlayerLevelTemplateSelector* selector = nullptr;
};

TEST_F(SelectorTest, WithNothingAboveTheLevelEveryDrawComesFromTheBag) {
    Entry("Hare", 1);
    Entry("Deer", 1);
    Entry("Fox", 2);
    level->SetValue(2);
    ASSERT_FLOAT_EQ(selector->_chanceFromSpawnHard, 0.25f);
    // Three entries fill the bag, so each group of three draws must give every name once. A plain
    // random pick would repeat a name in some cycle and leave the set short.
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::set<std::string> seen;
        for (int i = 0; i < 3; ++i)
            seen.insert(Draw());
        EXPECT_EQ(seen, (std::set<std::string>{"Hare", "Deer", "Fox"})) << "cycle " << cycle;
    }
}

TEST_F(SelectorTest, HardTemplatesComeAtTheirChanceAndTheBagFollowsTheLevel) {
    Entry("Hare", 1);
    Entry("Wolf", 3);
    Entry("Bear", 3);
    std::map<std::string, int> counts;
    Engine::Random::InitState(11);
    for (int i = 0; i < 2000; ++i)
        ++counts[Draw()];
    // A chance of 0.25 over 2000 draws gives 500 hard ones, and the fixed seed keeps the count
    // repeatable. The two limits below show that both hard templates get a share.
    EXPECT_NEAR(counts["Wolf"] + counts["Bear"], 500, 80);
    EXPECT_GT(counts["Wolf"], 150);
    EXPECT_GT(counts["Bear"], 150);

    selector->_chanceFromSpawnHard = 0;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Draw(), "Hare");
    level->SetValue(3); // the bag is rebuilt for the new level
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i)
        seen.insert(Draw());
    EXPECT_EQ(seen, (std::set<std::string>{"Hare", "Wolf", "Bear"}));
    EXPECT_EQ(selector->_lastLevel, 3);
}

TEST_F(SelectorTest, WithoutAnEntryAtTheLevelTheEasiestAboveStandsInAndWithoutAnyThereIsNone) {
    selector->_chanceFromSpawnHard = 0;
    EXPECT_EQ(Draw(), "none");
    EXPECT_TRUE(log().Contains("there is no template to choose from"));

    Entry("Bear", 5);
    Entry("Wolf", 3);
    Entry("Lynx", 3);
    level->SetValue(2); // rebuilt: the level-3 entries stand in
    std::set<std::string> seen;
    for (int i = 0; i < 6; ++i)
        seen.insert(Draw());
    EXPECT_EQ(seen, (std::set<std::string>{"Wolf", "Lynx"}));
    EXPECT_TRUE(log().Contains("no template for level 2 or below; the level-3 templates are used"));
}

} // namespace
