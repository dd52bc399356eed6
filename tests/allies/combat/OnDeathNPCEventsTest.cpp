/*
 * Checks how an agent's attacks and death are passed on as events of the entity that carries it.
 * Death has two routes, chosen by a flag: the agent's own death, or the message sent when the
 * death animation ends. The fixture builds an NPC with the flag set and writes both kinds of event
 * as text into one list, so tests can check what was raised, when and how often.
 */
#include "allies/combat/OnDeathNPCEvents.h"

#include "CombatTestSupport.h"
#include "allies/combat/AgentDamagable.h"

#include <gtest/gtest.h>

using namespace QuestEngine;
using Strings = std::vector<std::string>;

namespace {

class OnDeathNPCEventsTest : public CombatTesting::CombatFixture {
protected:
    OnDeathNPCEvents* MakeNpc(const std::string& name, bool relayAgentDeath) {
        Engine::Entity* npc = MakeEntity(name);
        // Inactive while it is built, so the relay becomes active with the agent beside it and the
        // flag already set.
        npc->SetActive(false);
        agent = npc->AddComponent<Engine::NpcAgent>();
        npc->AddComponent<AgentDamagable>();
        auto* relay = npc->AddComponent<OnDeathNPCEvents>();
        relay->_relayAgentDeath = relayAgentDeath;
        relay->_onDeath.AddListener([this](Engine::Entity* e) { events.push_back("death " + e->name()); });
        relay->_onAttack.AddListener([this](DamageSystem::DamageValues hit) {
            events.push_back("attack " + DamageSystem::PayloadText(hit));
        });
        npc->SetActive(true);
        return relay;
    }
    // Points at the agent of the NPC made last; another MakeNpc call replaces it.
    Engine::NpcAgent* agent = nullptr;
    std::vector<std::string> events;
};

TEST_F(OnDeathNPCEventsTest, RelaysTheAgentsAttacksAndTheEndOfTheDeathAnimation) {
    OnDeathNPCEvents* relay = MakeNpc("Wolf", false);
    Engine::Entity* deer = MakeEntity("Deer");
    agent->onAttack.Invoke(Engine::DamageInfo{12, &relay->entity(), deer});
    agent->TakeDamage(500, nullptr); // without the flag the agent's death waits for the animation
    EXPECT_EQ(events, (Strings{"attack 12 from Wolf to Deer"}));
    // Operations are chosen by their name as text. This one raises the death event; a name that is
    // not known is reported in the log, as checked below.
    relay->OnAnimatorBehaviourMessage("OnEndDeathAnimation", nullptr);
    EXPECT_EQ(events, (Strings{"attack 12 from Wolf to Deer", "death Wolf"}));

    relay->OnAnimatorBehaviourMessage("NoSuchOperation", nullptr);
    EXPECT_TRUE(log().Contains("NoSuchOperation"));
}

TEST_F(OnDeathNPCEventsTest, TheAgentsDeathCountsOnceWhenRelayed) {
    OnDeathNPCEvents* relay = MakeNpc("Wolf", true);
    DamageSystem::DamageValues hit;
    // Two hits are needed: the event list is still empty after 60 and holds the death after 120.
    // The third hit reaches a dead agent and must not add a second death.
    hit.Amount = 60;
    relay->entity().GetComponent<DamageSystem::IDamagable>()->GetDamage(hit);
    EXPECT_TRUE(events.empty());
    relay->entity().GetComponent<DamageSystem::IDamagable>()->GetDamage(hit);
    relay->entity().GetComponent<DamageSystem::IDamagable>()->GetDamage(hit); // already dead
    EXPECT_EQ(events, (Strings{"death Wolf"}));
}

} // namespace
