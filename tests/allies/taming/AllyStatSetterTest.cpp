/*
 * Checks how an ally's health and attack damage are derived from the player's progress, first on
 * enabling and then when a stat upgrade is reported. The fixture leaves the animal inactive, so
 * each test decides when the setter starts.
 */
#include "allies/taming/AllyStatSetter.h"

#include "GameCore/variables/IntVariable.h"
#include "engine/core/Entity.h"
#include "engine/packages/NpcAgent.h"
#include "progression/stats/StatTestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class AllyStatSetterTest : public StatTesting::StatFixture {
protected:
    void SetUp() override {
        StatFixture::SetUp();
        health = MakeStat("Health");
        // Fractions that tell truncation from rounding: 149.7 must give 149, not 150, and 200.9
        // must give 200, not 201.
        health->_maxValuesByLevel->CopyFrom(std::vector<float>{149.7f, 200.9f, 250});
        level = runtime().CreateAsset<GameCore::IntVariable>("PlayerLevel");
        level->SetValue(4);
        Entity* animal = Entity::Create("Wolf");
        animal->SetActive(false);
        agent = animal->AddComponent<NpcAgent>();
        setter = animal->AddComponent<AllyStatSetter>();
        setter->_health = health;
        setter->_playerLevel = level;
    }

    StatType* health = nullptr;
    GameCore::IntVariable* level = nullptr;
    NpcAgent* agent = nullptr;
    AllyStatSetter* setter = nullptr;
};

// Health follows the stat's maximum, truncated; damage the player level, for all three attacks.
TEST_F(AllyStatSetterTest, EnablingScalesTheAllyWithThePlayer) {
    setter->entity().SetActive(true);
    EXPECT_EQ(agent->health(), 149);
    for (int attack = 0; attack < 3; ++attack)
        EXPECT_EQ(agent->attackDamage(attack), 4) << attack;
}

TEST_F(AllyStatSetterTest, OnlyAnUpgradeOfItsOwnStatRaisesTheHealth) {
    setter->entity().SetActive(true);
    StatType* hunger = MakeStat("Hunger");
    // The maximum is already 200.9 from here on, so a health still at 149 after the next two calls
    // shows that they were ignored.
    health->Upgrade();

    setter->OnUpgradeStat(hunger);
    setter->OnUpgradeStat(nullptr);
    EXPECT_EQ(agent->health(), 149);

    setter->OnUpgradeStat(health);
    EXPECT_EQ(agent->health(), 200);
}

} // namespace
