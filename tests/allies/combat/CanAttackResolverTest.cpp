/*
 * Tests who may be attacked, first for two checkers on their own and then for the resolver that
 * combines them. One checker compares factions, the other compares agent faction numbers with a
 * set of friendly ones. The resolver puts each target to the checkers on its entity and joins
 * their answers with a logic asset, or returns its default when checkers or logic are absent.
 */
#include "allies/combat/CanAttackResolver.h"

#include "CombatTestSupport.h"
#include "GameCore/conditions/AndLogic.h"
#include "GameCore/conditions/OrLogic.h"
#include "allies/combat/AgentFationChecker.h"
#include "allies/combat/FactionChecker.h"
#include "engine/packages/NpcAgent.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

class CanAttackTest : public CombatTesting::CombatFixture {};

TEST_F(CanAttackTest, FactionsSpareFriendsUnlessAlsoEnemies) {
    Faction* a = MakeFaction("A");
    Faction* b = MakeFaction("B");
    Faction* c = MakeFaction("C");
    a->_friends = {b};
    auto* checker = MakeEntity("Attacker")->AddComponent<FactionChecker>();
    checker->_myFacttion = a;
    Engine::Entity* ofB = MakeEntity("OfB");
    Join(*ofB, b);
    Engine::Entity* ofC = MakeEntity("OfC");
    Join(*ofC, c);

    EXPECT_FALSE(checker->CanAttack(ofB));
    EXPECT_TRUE(checker->CanAttack(ofC));
    EXPECT_TRUE(checker->Value());
    // B is now both friend and enemy of A, and the enemy entry wins. The lists are consulted on
    // each call, so the change works at once.
    a->_emenies = {b};
    EXPECT_TRUE(checker->CanAttack(ofB));
}

// A checker asked about a target it cannot judge answers as authored, never about the target before.
TEST_F(CanAttackTest, ATargetWithoutFactionOrAgentGetsTheAuthoredAnswer) {
    Faction* a = MakeFaction("A");
    Faction* b = MakeFaction("B");
    a->_friends = {b};
    Engine::Entity* ofB = MakeEntity("OfB");
    Join(*ofB, b);
    ofB->AddComponent<Engine::NpcAgent>()->SetFaction(1);
    Engine::Entity* wild = MakeEntity("Wild");
    Join(*wild, MakeFaction("C"));
    wild->AddComponent<Engine::NpcAgent>()->SetFaction(2);
    Engine::Entity* rock = MakeEntity("Rock");
    auto* friendNumbers = runtime().CreateAsset<GameCore::IntVariableRuntimeSet>("Friends");
    friendNumbers->Add(&runtime().CreateAsset<GameCore::IntVariable>("One")->Init(1));

    for (bool authored : {false, true}) {
        SCOPED_TRACE(authored);
        Engine::Entity* attacker = MakeEntity("Attacker");
        // Built inactive so that the factions and the authored answers are in place before the
        // components wake up.
        attacker->SetActive(false);
        auto* factions = attacker->AddComponent<FactionChecker>();
        factions->_myFacttion = a;
        factions->_value = authored;
        auto* agents = attacker->AddComponent<AgentFationChecker>();
        agents->_friendsFactions = friendNumbers;
        agents->_value = authored;
        attacker->SetActive(true);
        // Both checkers refuse ofB and allow wild. Whichever answer is authored, one of these two
        // earlier answers is its opposite, so a result carried over to the rock would fail the
        // test.
        for (Engine::Entity* before : {ofB, wild}) {
            factions->CanAttack(before);
            agents->CanAttack(before);
            EXPECT_EQ(factions->CanAttack(rock), authored);
            EXPECT_EQ(agents->CanAttack(rock), authored);
        }
    }
}

TEST_F(CanAttackTest, AgentCheckerRefusesFriendlyFactionNumbers) {
    auto* friends = runtime().CreateAsset<GameCore::IntVariableRuntimeSet>("Friends");
    auto* partners = runtime().CreateAsset<GameCore::IntVariable>("PartnerFaction");
    // Faction number 1 is the friendly one, so the partner's agent is refused and the wolf, with
    // number 2, is allowed.
    partners->SetValue(1);
    friends->Add(partners);
    auto* checker = MakeEntity("Attacker")->AddComponent<AgentFationChecker>();
    checker->_friendsFactions = friends;
    Engine::Entity* partner = MakeEntity("Partner");
    partner->AddComponent<Engine::NpcAgent>()->SetFaction(1);
    Engine::Entity* wolf = MakeEntity("Wolf");
    wolf->AddComponent<Engine::NpcAgent>()->SetFaction(2);

    EXPECT_FALSE(checker->CanAttack(partner));
    EXPECT_TRUE(checker->CanAttack(wolf));
}

// The AND resolver allows a hit only when both checkers allow this very target: a checker's answer
// about an earlier target never leaks into the decision.
TEST_F(CanAttackTest, AndResolverAsksEveryCheckerAboutThisTarget) {
    Faction* player = MakeFaction("Player");
    Faction* partners = MakeFaction("Partners");
    Faction* wild = MakeFaction("Wild");
    player->_friends = {partners};
    auto* friendNumbers = runtime().CreateAsset<GameCore::IntVariableRuntimeSet>("Friends");
    auto* partnerNumber = runtime().CreateAsset<GameCore::IntVariable>("PartnerNumber");
    partnerNumber->SetValue(1);
    friendNumbers->Add(partnerNumber);

    Engine::Entity* attacker = MakeEntity("Attacker");
    // The checkers and the resolver are added while the attacker sleeps, so all are present and
    // configured when it wakes and the resolver has checkers to ask.
    attacker->SetActive(false);
    attacker->AddComponent<FactionChecker>()->_myFacttion = player;
    attacker->AddComponent<AgentFationChecker>()->_friendsFactions = friendNumbers;
    auto* resolver = attacker->AddComponent<CanAttackResolver>();
    resolver->_logic = runtime().CreateAsset<GameCore::AndLogic>("And");
    attacker->SetActive(true);
    ASSERT_TRUE(resolver->haveChekers());

    struct Case {
        const char* name;
        Faction* faction;
        int agentFaction;
        bool allowed;
    };
    // The middle rows cover each checker refusing alone and both refusing together. In the second
    // row the faction is a friend while agent number 2 is not, and one refusal is enough under
    // AND. The first case returns at the end to show that earlier refusals do not stick.
    const Case cases[] = {
        {"wild wolf", wild, 2, true},
        {"partner faction, foreign agent", partners, 2, false},
        {"wild faction, partner agent", wild, 1, false},
        {"partner", partners, 1, false},
        {"wild wolf again", wild, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Entity* target = MakeEntity(c.name);
        Join(*target, c.faction);
        target->AddComponent<Engine::NpcAgent>()->SetFaction(c.agentFaction);
        EXPECT_EQ(resolver->CanAttack(target), c.allowed);
    }

    // The logic can be swapped on a live resolver. This target has the same mix as the second row
    // above, refused under AND, but OR needs just one checker to allow it.
    resolver->_logic = runtime().CreateAsset<GameCore::OrLogic>("Or");
    Engine::Entity* mixed = MakeEntity("Mixed");
    Join(*mixed, partners);
    mixed->AddComponent<Engine::NpcAgent>()->SetFaction(2);
    EXPECT_TRUE(resolver->CanAttack(mixed));
}

TEST_F(CanAttackTest, WithoutCheckersOrLogicTheDefaultAnswers) {
    // Both defaults are tried, so a resolver that returned a fixed answer would fail one of the
    // passes.
    for (bool defaultValue : {true, false}) {
        SCOPED_TRACE(defaultValue);
        auto* lone = MakeEntity("Lone")->AddComponent<CanAttackResolver>();
        lone->_defaultValue = defaultValue;
        // Logic is set here but there are no checkers to feed it, so the default is returned and
        // not the outcome of an AND over nothing.
        lone->_logic = runtime().CreateAsset<GameCore::AndLogic>();
        EXPECT_FALSE(lone->haveChekers());
        EXPECT_EQ(lone->CanAttack(MakeEntity("Target")), defaultValue);

        Engine::Entity* attacker = MakeEntity("NoLogic");
        attacker->SetActive(false);
        // The reverse case: a checker is present but no logic joins the answers. The default is
        // returned again, and the log says that _logic is not set.
        attacker->AddComponent<FactionChecker>();
        auto* noLogic = attacker->AddComponent<CanAttackResolver>();
        noLogic->_defaultValue = defaultValue;
        attacker->SetActive(true);
        EXPECT_EQ(noLogic->CanAttack(MakeEntity("Target")), defaultValue);
    }
    EXPECT_TRUE(log().Contains("_logic is not set"));
}

} // namespace
