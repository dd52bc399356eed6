#include "TamingWorld.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class AllyControllerTest : public TamingTesting::TamingWorld {
protected:
    /// An inactive child template: an NPC agent with an `AllyAgent`, or without one.
    Entity* MakeChildTemplate(bool withAlly) {
        Entity& source = MakeTemplate(withAlly ? "Cub" : "Pebble");
        source.AddComponent<NpcAgent>();
        if (withAlly) source.AddComponent<AllyAgent>();
        controller->child = &source;
        return &source;
    }

    static std::vector<Entity*> Clones(const std::string& name) {
        std::vector<Entity*> found;
        Scene& scene = Runtime::Current().activeScene();
        for (size_t i = 0; i < scene.rootCount(); ++i)
            if (scene.rootAt(i).name() == name + "(Clone)") found.push_back(&scene.rootAt(i));
        return found;
    }
};

// Taming, the main path: the detected wild animal follows the player, moves to the tamed set, is titled
// a partner under a given name and recorded once with that name.
TEST_F(AllyControllerTest, TamingTheDetectedWildAnimalMakesItAPartnerOfThePlayer) {
    AllyAgent* wolf = MakeWild("Wolf");
    controller->OnAllyDetected(&wolf->entity());
    ASSERT_EQ(controller->DetectedAlly(), wolf);

    controller->TryMakeTame();

    NpcAgent& agent = Agent(*wolf);
    EXPECT_TRUE(wolf->IsTamed());
    EXPECT_EQ(agent.followerTarget(), player);
    EXPECT_EQ(agent.behaviour(), NpcBehaviour::Companion);
    EXPECT_EQ(agent.agentTag(), "Untagged");
    EXPECT_EQ(agent.detectionMask(), 0);
    EXPECT_FALSE(freeSet->Contains(wolf->transform()));
    EXPECT_TRUE(tamedSet->Contains(wolf->transform()));
    ASSERT_EQ(roster->Partners().size(), 1u);
    EXPECT_EQ(roster->Partners()[0].Name, agent.healthBar().name);
    EXPECT_FALSE(agent.healthBar().name.empty());
    EXPECT_EQ(agent.healthBar().title, "<b><color=#00FF00>Partner</color></b>");
    EXPECT_TRUE(agent.healthBar().visible);
    EXPECT_EQ(roster->_allyCount->value(), 1);
}

// What is offered as animals come and go: a wild one offers taming and is forgotten when it leaves; a
// partner offers a child and stays offered when it leaves; an entity without an ally is ignored.
TEST_F(AllyControllerTest, DetectionOffersTamingOrAChildAndOnlyAWildAnimalLeavingClearsTheOffer) {
    AllyAgent* wild = MakeWild("Deer");
    AllyAgent* partner = MakeWild("Wolf");
    partner->Tame(player);
    Entity* rock = Entity::Create("Rock");

    controller->OnAllyDetected(&wild->entity());
    controller->OnAllyLosed(&wild->entity());
    EXPECT_EQ(controller->DetectedAlly(), nullptr);

    controller->OnAllyDetected(&partner->entity());
    controller->OnAllyLosed(&partner->entity());
    EXPECT_EQ(controller->DetectedAlly(), partner);

    controller->OnAllyDetected(rock);
    controller->OnAllyLosed(&wild->entity()); // not the detected one: nothing changes
    controller->OnAllyDetected(static_cast<Entity*>(nullptr));
    EXPECT_EQ(controller->DetectedAlly(), partner);
    EXPECT_EQ(offers, (std::vector<std::string>{"tame", "child"}));
}

// The roster decides: a refusal (level too low, limit reached) raises its event and changes nothing,
// and an animal that is already a partner is never tamed or recorded a second time.
TEST_F(AllyControllerTest, RefusedOrRepeatedTamingChangesNothing) {
    std::vector<int> needed;
    int limits = 0;
    roster->_onCantAddAlly.AddListener([&](int need) { needed.push_back(need); });
    roster->_onAllyCountMeetToLimit.AddListener([&] { ++limits; });
    roster->_unlockAllayLevells = {3};

    AllyAgent* wolf = MakeWild("Wolf");
    controller->OnAllyDetected(&wolf->entity());
    controller->TryMakeTame();
    EXPECT_FALSE(wolf->IsTamed());
    EXPECT_TRUE(freeSet->Contains(wolf->transform()));
    EXPECT_EQ(needed, std::vector<int>{3});

    level->SetValue(3);
    controller->TryMakeTame();
    ASSERT_TRUE(wolf->IsTamed());
    const std::string name = Agent(*wolf).healthBar().name;

    roster->_unlockAllayLevells = {1, 1, 1};
    controller->OnAllyDetected(&wolf->entity()); // the partner offered again
    controller->TryMakeTame();
    EXPECT_EQ(roster->Partners().size(), 1u);
    EXPECT_EQ(roster->_allyCount->value(), 1);
    EXPECT_EQ(Agent(*wolf).healthBar().name, name);
    EXPECT_EQ(tamedSet->Count(), 1);
    EXPECT_EQ(limits, 0);
    EXPECT_EQ(needed.size(), 1u);
}

// The detected animal is a weak handle: destroyed while on offer, it reads as none and neither action
// touches it.
TEST_F(AllyControllerTest, ADestroyedDetectedAnimalIsNoLongerOffered) {
    MakeChildTemplate(true);
    for (bool tamed : {false, true}) {
        SCOPED_TRACE(tamed ? "partner" : "wild");
        AllyAgent* animal = MakeWild("Doomed");
        if (tamed) animal->Tame(player);
        controller->OnAllyDetected(&animal->entity());
        DestroyImmediate(&animal->entity());

        EXPECT_EQ(controller->DetectedAlly(), nullptr);
        controller->TryMakeTame();
        controller->TryMakeChild();
        EXPECT_TRUE(roster->Partners().empty());
        EXPECT_TRUE(roster->Childs().empty());
        EXPECT_TRUE(Clones("Cub").empty());
    }
}

// A child is born on the navigation mesh: at the nearest mesh point within 10 metres of the point
// 5 metres ahead of the player (here beyond the ground's edge at z = 10), or at that point itself when
// the mesh is farther away. It follows its parent, not the player.
TEST_F(AllyControllerTest, AChildIsBornOnTheMeshAheadOfThePlayerAndFollowsItsParent) {
    MakeChildTemplate(true);
    AllyAgent* parent = MakeWild("Wolf");
    parent->Tame(player);
    controller->OnAllyDetected(&parent->entity());

    struct Case {
        const char* where;
        Vector3 playerAt;
        bool onMesh; // expected on the mesh, else at the point ahead itself
    };
    const Case cases[] = {
        {"facing the edge", {0, 0, 8}, true},
        {"far off the ground", {0, 0, -40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        player->SetPosition(c.playerAt);
        const Vector3 ahead = c.playerAt + Vector3(0, 0, 5);
        const size_t before = Clones("Cub").size();
        controller->TryMakeChild();
        const std::vector<Entity*> cubs = Clones("Cub");
        ASSERT_EQ(cubs.size(), before + 1);
        const Vector3 born = cubs.back()->transform().position();
        if (c.onMesh) {
            EXPECT_LE(born.z, 10.0f);
            EXPECT_GT(born.z, 9.0f); // the mesh edge nearest to the point ahead
            EXPECT_NEAR(born.x, 0.0f, 0.01f);
            EXPECT_LE(FlatDistance(born, ahead), 10.0f);
        } else {
            EXPECT_NEAR(FlatDistance(born, ahead), 0.0f, 1e-4f);
        }
        Step(); // the cub's agent initialises: its deferred taming runs
        auto* cub = cubs.back()->GetComponent<AllyAgent>();
        EXPECT_TRUE(cub->IsTamed());
        EXPECT_EQ(Agent(*cub).followerTarget(), parent->transform());
        EXPECT_EQ(Agent(*cub).healthBar().title, "<b><color=#FF00FF>Child</color></b>");
        EXPECT_FALSE(tamedSet->Contains(cub->transform()));
        EXPECT_FALSE(freeSet->Contains(cub->transform()));
    }
    ASSERT_EQ(roster->Childs().size(), 2u);
    EXPECT_EQ(roster->Childs()[1].Name,
              Agent(*Clones("Cub").back()->GetComponent<AllyAgent>()).healthBar().name);
    EXPECT_EQ(roster->Partners().size(), 0u); // the parent was tamed directly, not through the roster
}

// A child template that cannot be an ally: the error names it, nothing is born and nothing is recorded.
TEST_F(AllyControllerTest, AChildTemplateWithoutAnAllyIsReportedAndRecordsNothing) {
    MakeChildTemplate(false);
    AllyAgent* parent = MakeWild("Wolf");
    parent->Tame(player);
    controller->OnAllyDetected(&parent->entity());

    controller->TryMakeChild();

    EXPECT_TRUE(log().Contains("Pebble"));
    EXPECT_TRUE(Clones("Pebble").empty());
    EXPECT_TRUE(roster->Childs().empty());
    EXPECT_EQ(roster->_childCount->value(), 0);
}

TEST_F(AllyControllerTest, DestroyingTheControllerEmptiesBothSets) {
    AllyAgent* wolf = MakeWild("Wolf");
    MakeWild("Deer");
    controller->OnAllyDetected(&wolf->entity());
    controller->TryMakeTame();
    ASSERT_EQ(freeSet->Count() + tamedSet->Count(), 2);

    DestroyImmediate(controller);

    EXPECT_TRUE(freeSet->IsEmpty());
    EXPECT_TRUE(tamedSet->IsEmpty());
}

} // namespace
