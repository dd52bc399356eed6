#include "GameCore/events/GameEventEntity.h"
#include "RuntimeFixture.h"
#include "allies/combat/MeleeAttack.h"
#include "engine/packages/NpcAgent.h"
#include "engine/packages/Outline.h"
#include "engine/runtime/Content.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class SampleWolfHuntTest : public Testing::RuntimeFixture {};

// The sample player walks past the wolf: the wolf is highlighted when seen, bitten every 0.4 s while in
// reach, and its death is raised once on the death event a kill task listens to.
TEST_F(SampleWolfHuntTest, ThePlayerBitesTheWolfToDeathAndTheDeathIsAnnounced) {
    StartRuntime((Testing::SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    auto* deathEvent = Resources::Load<GameCore::GameEventEntity>("Data/Combat/Events/NPCDeath");
    ASSERT_NE(deathEvent, nullptr);
    Entity* killTask = Entity::Create("KillTaskProbe");
    killTask->SetActive(false);
    auto* listener = killTask->AddComponent<GameCore::GameEventListenerEntity>();
    listener->Event = deathEvent;
    std::vector<std::string> deaths;
    listener->Responce.AddListener([&](Entity* npc) { deaths.push_back(npc ? npc->name() : "null"); });
    killTask->SetActive(true);

    Step(5);
    Entity* den = Entity::FindByName("WolfDen");
    ASSERT_NE(den, nullptr);
    ASSERT_EQ(den->childCount(), 1u);
    Entity& wolf = den->childAt(0);
    auto* agent = wolf.GetComponent<NpcAgent>();
    ASSERT_NE(agent, nullptr);

    bool lit = false;
    int hits = 0;
    agent->onDamaged.Add([&](const DamageInfo&) { ++hits; });
    for (int frame = 0; frame < 60 * 6 && deaths.empty(); ++frame) {
        Step(1, 1.0f / 60);
        lit = lit || wolf.GetComponent<Outline>()->isVisible();
    }
    EXPECT_TRUE(lit);
    EXPECT_EQ(hits, 3);
    EXPECT_TRUE(agent->isDead());
    EXPECT_EQ(deaths, (std::vector<std::string>{wolf.name()}));
    EXPECT_FALSE(wolf.activeSelf());

    Step(120, 1.0f / 60); // a dead, hidden wolf is neither bitten nor counted again
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(hits, 3);
}

} // namespace
