/*
 * Tests the player's health from creation through hits and death to respawning. The health lives
 * in a stat asset that the tests read directly, while the hit and dead events go into the
 * fixture's list, so their order can be checked along with their number.
 */
#include "progression/stats/PlyaerHealth.h"

#include "StatTestSupport.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

class PlyaerHealthTest : public StatTesting::StatFixture {
protected:
    PlyaerHealth* MakePlayer(StatType* health) {
        Engine::Entity* entity = Engine::Entity::Create("Player");
        // Kept inactive until the stat and the listeners are set, so the component starts with its
        // health stat in place.
        entity->SetActive(false);
        auto* player = entity->AddComponent<PlyaerHealth>();
        player->_healthStat = health;
        player->_onTakeDamage.AddListener([this] { events.push_back("hit"); });
        player->_onDead.AddListener([this] { events.push_back("dead"); });
        entity->SetActive(true);
        return player;
    }
    static DamageSystem::DamageValues Hit(int amount) {
        DamageSystem::DamageValues damage;
        damage.Amount = amount;
        return damage;
    }
};

TEST_F(PlyaerHealthTest, CreatedFullAndAlive) {
    StatType* health = MakeStat("Health");
    // An odd starting value shows that creating the player fills the stat to 100, whatever it held
    // before.
    health->current_value.ConstantValue = 12.0f;
    PlyaerHealth* player = MakePlayer(health);
    EXPECT_FLOAT_EQ(health->Current_value(), 100.0f);
    EXPECT_FALSE(player->IsDead());
}

TEST_F(PlyaerHealthTest, AHitAnnouncesBeforeItLowersTheHealth) {
    StatType* health = MakeStat("Health");
    PlyaerHealth* player = MakePlayer(health);
    health->_onValueChanged.AddListener(
        [this](float v) { events.push_back(Engine::Format("value {0}", v)); });
    player->GetDamage(Hit(30));
    // Listeners of the hit event still see the old health, since the stat changes only afterwards.
    EXPECT_EQ(events, (Strings{"hit", "value 70"}));
    EXPECT_FALSE(player->IsDead());
}

TEST_F(PlyaerHealthTest, DiesOnceAndRespawns) {
    StatType* health = MakeStat("Health");
    PlyaerHealth* player = MakePlayer(health);
    // Set after the player exists, because creating it would fill the stat again. The hit of 10
    // then lands exactly on zero, which counts as dead.
    health->SetCurrent_value(10);
    player->GetDamage(Hit(10));
    EXPECT_TRUE(player->IsDead());
    player->GetDamage(Hit(10)); // ignored while dead
    player->GetDamage(Hit(50));
    EXPECT_EQ(events, (Strings{"hit", "dead"}));

    player->Respawn();
    EXPECT_FALSE(player->IsDead());
    EXPECT_FLOAT_EQ(health->Current_value(), 100.0f);
    player->GetDamage(Hit(250)); // overkill dies too
    // The second pair proves that respawning lets the player be hit and die again. 100 - 250 stops
    // at 0 instead of going negative.
    EXPECT_EQ(events, (Strings{"hit", "dead", "hit", "dead"}));
    EXPECT_FLOAT_EQ(health->Current_value(), 0.0f);
}

TEST_F(PlyaerHealthTest, ReachedThroughTheDamageInterface) {
    StatType* health = MakeStat("Health");
    PlyaerHealth* player = MakePlayer(health);
    // Finds the component by its interface, so code that deals damage need not know the player's
    // type.
    auto* target = player->entity().GetComponent<DamageSystem::IDamagable>();
    ASSERT_NE(target, nullptr);
    target->GetDamage(Hit(25));
    EXPECT_FLOAT_EQ(health->Current_value(), 75.0f);
}

} // namespace
