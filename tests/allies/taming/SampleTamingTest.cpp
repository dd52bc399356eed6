#include "GameCore/events/GameEventEntity.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "RuntimeFixture.h"
#include "allies/roster/AllyInfo.h"
#include "allies/taming/AllyAgent.h"
#include "allies/taming/AllyController.h"
#include "app/sample/Walker.h"
#include "engine/core/Entity.h"
#include "engine/packages/AnimalController.h"
#include "engine/packages/NpcAgent.h"
#include "engine/runtime/Content.h"
#include "engine/ui/Button.h"
#include "missions/tasks/KillTask.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class SampleTamingTest : public Testing::RuntimeFixture {
protected:
    /// Walks the player at 4 m/s toward `goal`, stopping `short` metres before it, one sixtieth of a
    /// second a frame, calling `each` after every frame; at most 10 s.
    template <class Each>
    void WalkTo(Transform& player, const Vector3& goal, float shortOf, Each each) {
        for (int frame = 0; frame < 600; ++frame) {
            Vector3 way = goal - player.position();
            way.y = 0;
            const float step = 4.0f / 60;
            if (way.magnitude() <= shortOf) return;
            player.SetPosition(player.position() + way.normalized() * step);
            Step(1, 1.0f / 60);
            each();
        }
    }
};

// The sample world end to end, the player given its animal character: the player tames a
// wild animal through the HUD, then bites the wolf; the partner hears the bite, fights the wolf beside the
// player, the wolf's death is counted by a kill task and the partner goes back to following the player.
TEST_F(SampleTamingTest, APartnerTamedThroughTheHudJoinsThePlayersFightWithTheWolf) {
    StartRuntime((Testing::SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Entity* playerEntity = Entity::FindByName("Player");
    ASSERT_NE(playerEntity, nullptr);
    playerEntity->GetComponent<Sample::Walker>()->SetEnabled(false); // the test walks the player itself
    // The player as an animal character, which its bites name as their attacker; it does not move it.
    playerEntity->AddComponent<AnimalController>()->SetEnabled(false);
    Transform& player = playerEntity->transform();
    player.SetPosition({-37, 0, 0});

    auto* targets = runtime().CreateAsset<GameCore::TransformRuntimeSet>("HuntTargets");
    Entity* taskEntity = Entity::Create("WolfHunt");
    taskEntity->SetActive(false);
    auto* task = taskEntity->AddComponent<KillTask>();
    task->_count = 1;
    task->_runtimeSet = targets;
    auto* deaths = taskEntity->AddComponent<GameCore::GameEventListenerEntity>();
    deaths->Event = Resources::Load<GameCore::GameEventEntity>("Data/Combat/Events/NPCDeath");
    deaths->Responce.AddListener([task](Entity* npc) { task->OnNPCDeath(npc); });

    Step(30, 1.0f / 60); // everything spawned; the wild animals next to the player are detected
    Entity& wolf = Entity::FindByName("WolfDen")->childAt(0);
    NpcAgent& wolfAgent = *wolf.GetComponent<NpcAgent>();
    // A tougher wolf than the sample's, so the fight lasts until the partner has arrived.
    wolfAgent.SetMaxHealth(80);
    wolfAgent.SetHealth(80);
    targets->Add(&wolf.transform());
    task->StartTask();

    Entity* allyControl = Entity::FindByName("PlayerAllyControl");
    ASSERT_TRUE(allyControl && allyControl->childCount() == 1);
    auto* controller = allyControl->childAt(0).GetComponent<AllyController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->DetectedAlly(), nullptr);
    auto* partner = dynamic_cast<AllyAgent*>(controller->DetectedAlly());
    ASSERT_NE(partner, nullptr);
    Entity* hud = Entity::FindByName("AllyHud");
    ASSERT_TRUE(hud && hud->childCount() == 1);
    Entity* tameButton = hud->childAt(0).Find("TameButton");
    ASSERT_NE(tameButton, nullptr);
    ASSERT_TRUE(tameButton->activeSelf()) << "the offer shows the tame button";
    PointerEventData click;
    tameButton->GetComponent<Button>()->OnPointerClick(click);
    EXPECT_FALSE(tameButton->activeSelf());
    ASSERT_TRUE(partner->IsTamed());
    NpcAgent& partnerAgent = *partner->entity().GetComponent<NpcAgent>();
    EXPECT_EQ(partnerAgent.followerTarget(), &player);
    EXPECT_EQ(Resources::Load<AllyInfo>("Data/AllyInfo/AllyInfo")->AllyCount(), 1);
    EXPECT_TRUE(Resources::Load<GameCore::TransformRuntimeSet>("Data/AllyInfo/TamedAllies")
                    ->Contains(partner->transform()));

    bool joined = false;
    int partnerHits = 0;
    wolfAgent.onDamaged.Add([&](const DamageInfo& hit) {
        if (hit.damager.get() == &partner->entity()) ++partnerHits;
    });
    const auto watch = [&] { joined = joined || partnerAgent.currentTarget() == &wolf.transform(); };
    WalkTo(player, wolf.transform().position(), 2.0f, watch);
    for (int frame = 0; frame < 600 && task->running(); ++frame) {
        Step(1, 1.0f / 60);
        watch();
    }

    EXPECT_TRUE(joined);
    EXPECT_GE(partnerHits, 1);
    EXPECT_TRUE(wolfAgent.isDead());
    EXPECT_FALSE(task->running());
    EXPECT_EQ(task->CurrentCount(), 1);
    EXPECT_EQ(partnerAgent.currentTarget(), nullptr);
    EXPECT_EQ(partnerAgent.behaviour(), NpcBehaviour::Companion);
    EXPECT_EQ(partnerAgent.followerTarget(), &player);
}

} // namespace
