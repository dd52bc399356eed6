#include "GameCore/events/GameEventEntity.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "allies/roster/AllyInfo.h"
#include "allies/taming/AllyAgent.h"
#include "allies/taming/AllyController.h"
#include "engine/core/Entity.h"
#include "engine/packages/NpcAgent.h"
#include "engine/runtime/Content.h"
#include "engine/ui/Button.h"
#include "game/PlayerSteering.h"

#include <gtest/gtest.h>
#include <string>

using namespace Engine;
using namespace QuestEngine;

namespace {

class SampleTamingTest : public Testing::RuntimeFixture {
protected:
    /// The first entity below `root` (itself included, inactive ones too) whose name starts with `name`.
    static Entity* FindBelow(Entity& root, const std::string& name) {
        if (root.name().rfind(name, 0) == 0) return &root;
        for (size_t i = 0; i < root.childCount(); ++i)
            if (Entity* found = FindBelow(root.childAt(i), name)) return found;
        return nullptr;
    }
};

// The sample world end to end, on the story's wolf hunt: a wild animal next to the player is offered
// in the HUD and tamed with its button; the player walks up to the wolf and bites it; the partner hears
// the bite, fights the wolf beside the player and lands its own bites; the wolf's death is counted by
// the hunt's kill task, which completes the mission; the partner goes back to following the player.
TEST_F(SampleTamingTest, APartnerTamedThroughTheHudJoinsThePlayersWolfHunt) {
    StartRuntime((Testing::SourceDir() / "content").string());
    runtime().prefs().SetInt("StoryMissionNumber", 4);
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(5);
    Entity* playerEntity = Entity::FindWithTag("Player");
    ASSERT_NE(playerEntity, nullptr);
    Transform& player = playerEntity->transform();

    // A wild animal as the ally spawner places them, beside the player.
    Entity* source = runtime().content().LoadTemplate("Templates/Allies/Ally");
    ASSERT_NE(source, nullptr);
    Entity* wild = Instantiate(*source, player.position() + Vector3(2.5f, 0, 0), Quaternion::identity());
    wild->SetActive(true);
    Step(30, 1.0f / 60); // the player's ally detection sees it

    Entity* hud = FindBelow(*Entity::FindByName("Hud"), "AllyHud");
    ASSERT_NE(hud, nullptr);
    Entity* tameButton = FindBelow(*hud, "TameButton");
    ASSERT_NE(tameButton, nullptr);
    ASSERT_TRUE(tameButton->activeSelf()) << "the offer shows the tame button";
    PointerEventData click;
    tameButton->GetComponent<Button>()->OnPointerClick(click);
    EXPECT_FALSE(tameButton->activeSelf());
    auto* partner = wild->GetComponent<AllyAgent>();
    ASSERT_TRUE(partner->IsTamed());
    NpcAgent& partnerAgent = *wild->GetComponent<NpcAgent>();
    EXPECT_EQ(partnerAgent.followerTarget(), &player);
    EXPECT_EQ(Resources::Load<AllyInfo>("Data/AllyInfo/AllyInfo")->AllyCount(), 1);
    EXPECT_TRUE(Resources::Load<GameCore::TransformRuntimeSet>("Data/AllyInfo/TamedAllies")
                    ->Contains(&wild->transform()));

    auto* wolves = Resources::Load<GameCore::TransformRuntimeSet>("Data/Missions/Targets/WolfTargets");
    ASSERT_EQ(wolves->Count(), 1);
    Entity& wolf = wolves->ToArray().front()->entity();
    NpcAgent& wolfAgent = *wolf.GetComponent<NpcAgent>();
    // A tougher wolf than the sample's, so the fight lasts until the partner has come up.
    wolfAgent.SetMaxHealth(80);
    wolfAgent.SetHealth(80);
    bool joined = false;
    int partnerHits = 0;
    wolfAgent.onDamaged.Add([&](const DamageInfo& hit) {
        if (hit.damager.get() == wild) ++partnerHits;
    });
    auto* story = Resources::Load<GameCore::IntVariable>("Data/Missions/StoryMissionNumber");
    Testing::PlayerSteering steering;
    ASSERT_TRUE(steering.ready());
    for (int frame = 0; frame < 60 * 30 && story->value() == 4; ++frame) {
        if (wolf.activeSelf() && Vector3::Distance(steering.position(), wolf.transform().position()) > 1.5f)
            steering.Toward(wolf.transform().position());
        else
            steering.Release();
        Step(1, 1.0f / 60);
        joined = joined || partnerAgent.currentTarget() == &wolf.transform();
    }
    steering.Release();

    EXPECT_TRUE(joined);
    EXPECT_GE(partnerHits, 1);
    EXPECT_TRUE(wolfAgent.isDead());
    EXPECT_EQ(story->value(), 5) << "the hunt's kill task counted the wolf";
    EXPECT_EQ(partnerAgent.currentTarget(), nullptr);
    EXPECT_EQ(partnerAgent.behaviour(), NpcBehaviour::Companion);
    EXPECT_EQ(partnerAgent.followerTarget(), &player);
}

} // namespace
