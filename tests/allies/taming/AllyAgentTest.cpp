/*
 * Exercises the ally component directly, without a controller or roster in the path: taming, hits
 * reported through `OnAttack` and deaths reported through `OnNPCDeath`. The tests call these
 * handlers by hand and read the outcome from the `NpcAgent` on the same entity, which holds the
 * target, the combat state, the behaviour and the leader. `MakeWild` steps a frame before it
 * returns, so animals made with it can be tamed at once; the first test adds the components itself
 * to catch the agent before that frame.
 */
#include "TamingWorld.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class AllyAgentTest : public TamingTesting::TamingWorld {};

TEST_F(AllyAgentTest, ATameRequestBeforeTheAgentIsReadyRunsOnceItIs) {
    Entity* animal = Entity::Create("Fox");
    auto* agent = animal->AddComponent<NpcAgent>();
    auto* ally = animal->AddComponent<AllyAgent>();
    ASSERT_FALSE(agent->isInitialized());

    ally->Tame(player);
    // Comes while the first request is still waiting, and must not cancel or replace it: the
    // leader after the step is still the player.
    ally->Tame(nullptr); // no leader: nothing
    EXPECT_FALSE(ally->IsTamed());
    EXPECT_EQ(agent->followerTarget(), nullptr);

    // The agent initialises in this frame, and the waiting request is carried out with it.
    Step();
    EXPECT_TRUE(ally->IsTamed());
    EXPECT_EQ(agent->followerTarget(), player);
    EXPECT_EQ(agent->behaviour(), NpcBehaviour::Companion);
}

// Which hits draw a partner into a fight. The player is "Player"; the wolf and the deer are NPC agents.
TEST_F(AllyAgentTest, APartnerTakesOnWhoeverFightsThePlayerAndOtherwiseKeepsFollowing) {
    Entity* wolf = &MakeWild("Wolf", {5, 0, 0})->entity();
    Entity* deer = &MakeWild("Deer", {-5, 0, 0})->entity();
    Entity* bear = &MakeWild("Bear", {0, 0, -5})->entity();
    Entity* deadWolf = &MakeWild("DeadWolf", {6, 0, 0})->entity();
    // Killed before the table runs, so its rows stand for hits reported after the death of one
    // side.
    deadWolf->GetComponent<NpcAgent>()->TakeDamage(1000, nullptr);
    ASSERT_TRUE(deadWolf->GetComponent<NpcAgent>()->isDead());
    Entity* playerEntity = &player->entity();

    // `Follows` means the fight is dropped and the leader kept; `Nothing` means the hit left the
    // agent as it was.
    enum class Expect { FightsWolf, Follows, KeepsBear, Nothing };
    struct Case {
        const char* what;
        Entity* damager;
        Entity* target;
        bool tamed;
        bool alreadyFightingBear;
        Expect expect;
    };
    const Case cases[] = {
        {"the player bites the wolf", playerEntity, wolf, true, false, Expect::FightsWolf},
        {"the wolf bites the player", wolf, playerEntity, true, false, Expect::FightsWolf},
        {"the player bites the wolf during another fight", playerEntity, wolf, true, true,
         Expect::FightsWolf},
        {"the wolf bites the deer", wolf, deer, true, false, Expect::Follows},
        {"the wolf bites the deer during a fight", wolf, deer, true, true, Expect::KeepsBear},
        {"a dead wolf's late bite", deadWolf, playerEntity, true, false, Expect::Nothing},
        {"the player's killing bite, heard after the death", playerEntity, deadWolf, true, false,
         Expect::Follows},
        {"a wild animal hears the player's bite", playerEntity, wolf, false, false, Expect::Nothing},
        {"no damager", nullptr, wolf, true, false, Expect::Nothing},
        {"no target", playerEntity, nullptr, true, false, Expect::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new animal for each row, so no target or leader carries over from the row before.
        AllyAgent* ally = MakeWild("Partner", {0, 0, 2});
        NpcAgent& agent = Agent(*ally);
        if (c.tamed) ally->Tame(player);
        // The bear takes no part in any hit, so it tells a kept target from a new one: the wolf's
        // bite on the deer leaves it, the player's bite on the wolf replaces it.
        if (c.alreadyFightingBear) agent.SetCombatTarget(&bear->transform());
        // A state the hit would change, to see "nothing" and "follows" apart.
        const NpcCombatState stateBefore = NpcCombatState::Active;
        // Set last, so every row starts from `Active` whatever taming or targeting did to the
        // state.
        agent.SetCombatState(stateBefore);

        ally->OnAttack(DamageSystem::DamageValues{10, c.damager, c.target});

        switch (c.expect) {
        case Expect::FightsWolf:
            EXPECT_EQ(agent.currentTarget(), &wolf->transform());
            break;
        case Expect::Follows:
            EXPECT_EQ(agent.currentTarget(), nullptr);
            EXPECT_EQ(agent.combatState(), NpcCombatState::NotActive);
            EXPECT_EQ(agent.followerTarget(), player);
            break;
        case Expect::KeepsBear:
            EXPECT_EQ(agent.currentTarget(), &bear->transform());
            EXPECT_EQ(agent.combatState(), NpcCombatState::Active);
            break;
        // No row with this result starts with the bear as target, so an empty target is the
        // unchanged one.
        case Expect::Nothing:
            EXPECT_EQ(agent.currentTarget(), nullptr);
            EXPECT_EQ(agent.combatState(), stateBefore);
            break;
        }
        // Removed at once, so that partners don't pile up at the same spot during the later rows.
        DestroyImmediate(&ally->entity());
    }
}

TEST_F(AllyAgentTest, TheDeathOfItsTargetEndsTheFightAndAPartnerIsACompanionAgain) {
    AllyAgent* ally = MakeWild("Partner");
    ally->Tame(player);
    NpcAgent& agent = Agent(*ally);
    Entity* wolf = Entity::Create("Wolf");
    Entity* deer = Entity::Create("Deer");
    // The fight is set up by hand, with a behaviour other than the `Companion` that taming gave,
    // so each reset below is visible.
    agent.SetCombatTarget(&wolf->transform());
    agent.SetBehaviour(NpcBehaviour::Aggressive);
    agent.SetAttacking(true);

    ally->OnNPCDeath(deer); // someone else's death
    EXPECT_EQ(agent.currentTarget(), &wolf->transform());

    // The death is passed as a transform here and as an entity above; the handler takes both.
    ally->OnNPCDeath(&wolf->transform());
    EXPECT_EQ(agent.currentTarget(), nullptr);
    EXPECT_EQ(agent.combatState(), NpcCombatState::NotActive);
    EXPECT_FALSE(agent.isAttacking());
    EXPECT_EQ(agent.behaviour(), NpcBehaviour::Companion);

    AllyAgent* wild = MakeWild("Wild");
    Agent(*wild).SetCombatTarget(&deer->transform());
    Agent(*wild).SetBehaviour(NpcBehaviour::Aggressive);
    wild->OnNPCDeath(deer);
    EXPECT_EQ(Agent(*wild).currentTarget(), nullptr);
    EXPECT_EQ(Agent(*wild).behaviour(), NpcBehaviour::Aggressive); // a wild animal keeps its nature
}

} // namespace
