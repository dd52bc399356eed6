/*
 * Checks how a melee attacker goes through the targets in its reach, whom it hurts and whom it
 * names as the source of the damage. Tests fill the reach with AddTarget and RemoveTarget, then
 * call MakeAttack. Damage shows up in the victims' shared hit list, while the attack event fills a
 * second list. Later tests replace the recording victims with a real agent and a real health stat,
 * to follow the damage to its end.
 */
#include "allies/combat/MeleeAttack.h"

#include "CombatTestSupport.h"
#include "GameCore/conditions/AndLogic.h"
#include "GameCore/references/FloatRuntimeSet.h"
#include "GameCore/references/IntRuntimeSet.h"
#include "allies/combat/AgentDamagable.h"
#include "allies/combat/CanAttackResolver.h"
#include "allies/combat/FactionChecker.h"
#include "engine/packages/AnimalController.h"
#include "engine/packages/NpcAgent.h"
#include "progression/stats/PlyaerHealth.h"

#include <gtest/gtest.h>

using namespace QuestEngine;
using Strings = std::vector<std::string>;

namespace {

class MeleeAttackTest : public CombatTesting::CombatFixture {
protected:
    MeleeAttack* MakeAttacker(int damage = 10) {
        auto* melee = MakeEntity("Attacker")->AddComponent<MeleeAttack>();
        melee->_damage = GameCore::IntReference(damage);
        melee->_onAttack.AddListener([this](DamageSystem::DamageValues hit) {
            attacks.push_back("attack " + (hit.Target ? hit.Target->name() : std::string("none")));
        });
        return melee;
    }
    // Merges the two lists by index, hit i in front of attack i. The loop runs over the attacks,
    // so a hit with no attack at its index does not appear in the result.
    std::vector<std::string> Events() {
        std::vector<std::string> all;
        for (size_t i = 0; i < attacks.size(); ++i) {
            if (i < hits.size()) all.push_back(hits[i]);
            all.push_back(attacks[i]);
        }
        return all;
    }
    std::vector<std::string> attacks;
};

// Targets are visited from the newest to the oldest, so Y, added last, is hit first.
TEST_F(MeleeAttackTest, HitsTheLatestTargetFirstAndRaisesAfterEachHit) {
    MeleeAttack* melee = MakeAttacker();
    melee->AddTarget(MakeVictim("X"));
    melee->AddTarget(MakeVictim("Y"));
    melee->MakeAttack();
    EXPECT_EQ(Events(), (Strings{"Y 10", "attack Y", "X 10", "attack X"}));
    EXPECT_EQ(melee->targets().size(), 2u); // reach is kept until the targets leave
}

TEST_F(MeleeAttackTest, AnEntityInReachTwiceIsHitTwiceUntilItLeavesTwice) {
    MeleeAttack* melee = MakeAttacker(7);
    Engine::Entity* x = MakeVictim("X");
    melee->AddTarget(x);
    melee->AddTarget(x);
    melee->MakeAttack();
    EXPECT_EQ(hits, (Strings{"X 7", "X 7"}));
    // Removes one of the two entries. The total then goes from 2 to 3 with the next attack, and
    // stays at 3 once the second entry is gone too.
    melee->RemoveTarget(x);
    melee->MakeAttack();
    EXPECT_EQ(hits.size(), 3u);
    melee->RemoveTarget(x);
    melee->MakeAttack();
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(MeleeAttackTest, DropsDestroyedTargetsAndSkipsWhatCannotBeHurt) {
    MeleeAttack* melee = MakeAttacker();
    Engine::Entity* gone = MakeVictim("Gone");
    melee->AddTarget(MakeVictim("X"));
    melee->AddTarget(gone);
    melee->AddTarget(MakeEntity("Rock"));
    // Destroyed while still in reach, without a RemoveTarget call, so the attack itself has to
    // clear out the dead entry.
    Engine::DestroyImmediate(gone);
    melee->MakeAttack();
    EXPECT_EQ(Events(), (Strings{"X 10", "attack X"}));
    // Gone was dropped, but Rock stays: having nothing that takes damage causes no hit and no
    // attack event, yet does not end its reach. The list is now X, Rock.
    ASSERT_EQ(melee->targets().size(), 2u);
    EXPECT_EQ(melee->targets()[1]->name(), "Rock");
    EXPECT_EQ(melee->damageValues().Target->name(), "X");
}

TEST_F(MeleeAttackTest, ARefusedHitIsRecordedButNotDealt) {
    Faction* pack = MakeFaction("Pack");
    // The pack lists itself as a friend, which is what makes a packmate a refused target; the
    // deer's faction is not on the list.
    pack->_friends = {pack};
    Engine::Entity* attacker = MakeEntity("Wolf");
    // Inactive until the checker, the resolver and the attack are all attached, so they become
    // active together with their fields set.
    attacker->SetActive(false);
    attacker->AddComponent<FactionChecker>()->_myFacttion = pack;
    attacker->AddComponent<CanAttackResolver>()->_logic = runtime().CreateAsset<GameCore::AndLogic>();
    auto* melee = attacker->AddComponent<MeleeAttack>();
    attacker->SetActive(true);
    Engine::Entity* packmate = MakeVictim("Packmate");
    Join(*packmate, pack);
    Engine::Entity* deer = MakeVictim("Deer");
    Join(*deer, MakeFaction("Wild"));

    melee->AddTarget(deer);
    // Added last, so visited first. The refused packmate must not stop the walk before it reaches
    // the deer.
    melee->AddTarget(packmate);
    melee->MakeAttack();
    EXPECT_EQ(hits, (Strings{"Deer 10"}));
    // The deer was visited last, so its values are the ones left over, although the packmate's
    // were made in the same attack.
    EXPECT_EQ(melee->damageValues().Target->name(), "Deer");
    melee->RemoveTarget(deer);
    melee->MakeAttack();
    EXPECT_EQ(melee->damageValues().Target->name(), "Packmate"); // made whether allowed or not
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(MeleeAttackTest, TheAttackerIsTheAnimalCharacterAboveIt) {
    Engine::Entity* animal = MakeEntity("Fox");
    animal->AddComponent<Engine::AnimalController>();
    // The attack sits on a child without a controller of its own, so the damager has to be looked
    // up through the parents.
    Engine::Entity* jaws = Engine::Entity::Create("Jaws", animal);
    auto* melee = jaws->AddComponent<MeleeAttack>();
    auto* loner = MakeAttacker();
    EXPECT_EQ(melee->damager(), animal);
    EXPECT_EQ(loner->damager(), nullptr);

    Engine::Entity* x = MakeVictim("X");
    melee->AddTarget(x);
    melee->MakeAttack();
    EXPECT_EQ(x->GetComponent<CombatTesting::RecordingDamagable>()->last.Damager.get(), animal);
}

// Pooled gear wakes before it is put under the character that wears it: its hits still name it.
TEST_F(MeleeAttackTest, GearPutUnderItsCharacterAfterWakingNamesIt) {
    Engine::Entity* animal = MakeEntity("Fox");
    animal->AddComponent<Engine::AnimalController>();
    MeleeAttack* melee = MakeAttacker();
    // The damager has now been asked for once and was null. That answer must not be kept for good,
    // or the hit after SetParent would name nobody.
    ASSERT_EQ(melee->damager(), nullptr);
    melee->entity().SetParent(animal);

    Engine::Entity* x = MakeVictim("X");
    melee->AddTarget(x);
    melee->MakeAttack();
    EXPECT_EQ(x->GetComponent<CombatTesting::RecordingDamagable>()->last.Damager.get(), animal);
}

TEST_F(MeleeAttackTest, DamageReachesAnNpcAgentAndThePlayersHealth) {
    Engine::Entity* animal = MakeEntity("Fox");
    animal->AddComponent<Engine::AnimalController>();
    // Here the attack sits on the same entity as the controller, so the search for the damager has
    // to include its own entity.
    auto* melee = animal->AddComponent<MeleeAttack>();
    melee->_damage = GameCore::IntReference(30);

    Engine::Entity* wolf = MakeEntity("Wolf");
    auto* agent = wolf->AddComponent<Engine::NpcAgent>();
    agent->SetBehaviour(Engine::NpcBehaviour::Cautious);
    wolf->AddComponent<AgentDamagable>();
    agent->SetMaxHealth(50);
    agent->SetHealth(50);

    auto* maxima = runtime().CreateAsset<GameCore::FloatRuntimeSet>("HealthMaxima");
    // One entry per level. The single value 100 is the maximum the player starts with, so a hit of
    // 30 leaves 70.
    maxima->CopyFrom({100.0f});
    auto* prices = runtime().CreateAsset<GameCore::IntRuntimeSet>("HealthPrices");
    prices->CopyFrom({10});
    auto* health = runtime().CreateAsset<StatType>("Health");
    health->_maxValuesByLevel = maxima;
    health->_pricesByLevel = prices;
    Engine::Entity* player = MakeEntity("Player");
    // The health component needs its stat assigned before it becomes active, hence the inactive
    // entity.
    player->SetActive(false);
    player->AddComponent<PlyaerHealth>()->_healthStat = health;
    player->SetActive(true);

    melee->AddTarget(wolf);
    melee->AddTarget(player);
    melee->MakeAttack();
    EXPECT_FLOAT_EQ(health->Current_value(), 70.0f);
    EXPECT_EQ(agent->health(), 20);
    ASSERT_NE(agent->currentTarget(), nullptr); // the hurt agent knows whom to hit back
    EXPECT_EQ(&agent->currentTarget()->entity(), animal);

    bool died = false;
    agent->onDeath.Add([&](Engine::NpcAgent&) { died = true; });
    // The second hit of 30 exceeds the 20 health left from 50 - 30, so the agent dies.
    melee->MakeAttack();
    EXPECT_TRUE(died);
    EXPECT_TRUE(agent->isDead());
}

} // namespace
