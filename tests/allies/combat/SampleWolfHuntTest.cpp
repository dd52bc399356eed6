#include "GameCore/events/GameEventEntity.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "allies/combat/MeleeAttack.h"
#include "engine/packages/NpcAgent.h"
#include "engine/packages/Outline.h"
#include "engine/runtime/Content.h"
#include "game/PlayerSteering.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class SampleWolfHuntTest : public Testing::RuntimeFixture {};

// The story's wolf hunt: the task puts a wolf near the player, who walks up to it. The wolf is
// highlighted when seen, bitten every 0.4 s while in reach, and its death is raised once on the death
// event the kill task listens to, which completes the mission.
TEST_F(SampleWolfHuntTest, ThePlayerBitesTheHuntedWolfToDeathAndTheDeathIsAnnounced) {
    StartRuntime((Testing::SourceDir() / "content").string());
    runtime().prefs().SetInt("StoryMissionNumber", 4);
    ASSERT_TRUE(runtime().LoadScene("Game"));
    auto* deathEvent = Resources::Load<GameCore::GameEventEntity>("Data/Combat/Events/NPCDeath");
    ASSERT_NE(deathEvent, nullptr);
    Entity* probe = Entity::Create("DeathProbe");
    probe->SetActive(false);
    auto* listener = probe->AddComponent<GameCore::GameEventListenerEntity>();
    listener->Event = deathEvent;
    std::vector<std::string> deaths;
    listener->Responce.AddListener([&](Entity* npc) { deaths.push_back(npc ? npc->name() : "null"); });
    probe->SetActive(true);

    Step(5);
    auto* wolves = Resources::Load<GameCore::TransformRuntimeSet>("Data/Missions/Targets/WolfTargets");
    ASSERT_EQ(wolves->Count(), 1);
    Entity& wolf = wolves->ToArray().front()->entity();
    auto* agent = wolf.GetComponent<NpcAgent>();
    ASSERT_NE(agent, nullptr);
    bool lit = false;
    int hits = 0;
    agent->onDamaged.Add([&](const DamageInfo&) { ++hits; });
    Testing::PlayerSteering steering;
    for (int frame = 0; frame < 60 * 20 && deaths.empty(); ++frame) {
        if (wolf.activeSelf() && Vector3::Distance(steering.position(), wolf.transform().position()) > 1.5f)
            steering.Toward(wolf.transform().position());
        else
            steering.Release();
        Step(1, 1.0f / 60);
        lit = lit || wolf.GetComponent<Outline>()->isVisible();
    }
    EXPECT_TRUE(lit);
    EXPECT_EQ(hits, 3);
    EXPECT_TRUE(agent->isDead());
    EXPECT_EQ(deaths, (std::vector<std::string>{wolf.name()}));
    EXPECT_FALSE(wolf.activeSelf());

    Step(60 * 6, 1.0f / 60); // a dead, hidden wolf is neither bitten nor counted again
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(Resources::Load<GameCore::IntVariable>("Data/Missions/StoryMissionNumber")->value(), 5);
}

} // namespace
