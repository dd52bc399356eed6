/*
 * Checks how a crossway gives an arriving NPC its next way: a world way, preferably not the one it
 * came by, or a walk through the crossway's area. InWorld and LastWorldWayHolder carry the NPC's
 * state from one call to the next, and the agent's waypoints show the result. Four tests call
 * OnEneter directly, and one lets physics bring the NPC into the trigger. Both fixture ways start
 * at the origin, where the NPC stands, so they are walked in their own order.
 */
#include "world/waypoints/Crossway.h"

#include "WayNetworkFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <regex>

using namespace Engine;
using namespace QuestEngine;

namespace {

class CrosswayTest : public WayNetworkTesting::WayNetworkFixture {
protected:
    void SetUp() override {
        WayNetworkFixture::SetUp();
        crossway = Entity::Create("Crossway")->AddComponent<Crossway>();
        wayA = MakeWay("A", {{0, 0, 0}, {0, 0, 10}});
        wayB = MakeWay("B", {{0, 0, 0}, {10, 0, 0}});
        npc = MakeNpc("Npc", {0, 0, 0});
        npc->InWorld = true;
    }

    Crossway* crossway = nullptr;
    Transform* wayA = nullptr;
    Transform* wayB = nullptr;
    Explorer* npc = nullptr;
};

TEST_F(CrosswayTest, TheWayItCameByIsNotChosenAgainUnlessItIsTheOnlyOne) {
    struct Case {
        const char* name;
        std::vector<Transform*> ways;
        Transform* expected;
    };
    const Case cases[] = {{"A and B", {wayA, wayB}, wayB}, {"only A", {wayA}, wayA}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crossway->_worldWays.assign(c.ways.begin(), c.ways.end());
        // Repeated because a single correct pick between two ways could be luck.
        for (int trial = 0; trial < 10; ++trial) {
            // Set again for each trial, because OnEneter overwrites it with the way it picks.
            npc->LastWorldWayHolder = wayA;
            crossway->OnEneter(&npc->entity());
            EXPECT_EQ(npc->LastWorldWayHolder.get(), c.expected);
            ASSERT_EQ(Agent(npc).waypoints().size(), 2u);
            // Both ways share their first point, so only the second tells them apart: (0, 0, 10)
            // for A, (10, 0, 0) for B.
            EXPECT_EQ(Agent(npc).waypoints()[1], c.expected->GetChild(1).position());
        }
    }
}

TEST_F(CrosswayTest, TheWayStartsAtTheNearerEndAndKeepsItsOrderOnATie) {
    Transform* way = MakeWay("Long", {{-10, 0, 0}, {0, 0, 5}, {10, 0, 0}});
    crossway->_worldWays = {way};
    struct Case {
        Vector3 npcAt;
        Vector3 firstPoint;
    };
    // From (9, 0, 0) the last point is 1 m away and the first 19 m, so the way is reversed. From
    // (0, 0, -3) both ends are about 10.4 m away and the order stays. The middle point is nearer
    // there, at 8 m, but only the ends count.
    const Case cases[] = {{{9, 0, 0}, {10, 0, 0}}, {{-9, 0, 0}, {-10, 0, 0}}, {{0, 0, -3}, {-10, 0, 0}}};
    for (const Case& c : cases) {
        npc->transform().SetPosition(c.npcAt);
        crossway->OnEneter(&npc->entity());
        ASSERT_EQ(Agent(npc).waypoints().size(), 3u);
        EXPECT_EQ(Agent(npc).waypoints()[0], c.firstPoint) << c.npcAt.ToString();
        // The middle point stays second in either direction.
        EXPECT_EQ(Agent(npc).waypoints()[1], Vector3(0, 0, 5));
    }
}

TEST_F(CrosswayTest, AnAreaEntranceFlipsInWorldBetweenTheAreaAndTheWorld) {
    Entity* farm = Entity::Create("Farm");
    auto* area = farm->AddComponent<InternalWaypoints>();
    area->_pairs = {MakeDoor(farm, "P1", {0, 0, 20}), MakeDoor(farm, "P2", {5, 0, 20})};
    crossway->SetInternalWaypoints(area);
    crossway->_worldWays = {wayA};
    // The NPC starts as if inside the area, so the first call must lead it out.
    npc->InWorld = false;

    crossway->OnEneter(&npc->entity()); // out of the area onto the world way
    EXPECT_TRUE(npc->InWorld);
    EXPECT_EQ(npc->LastWorldWayHolder.get(), wayA);
    EXPECT_TRUE(area->explorers().empty());

    crossway->OnEneter(&npc->entity()); // back in: an area walk through two doors
    EXPECT_FALSE(npc->InWorld);
    ASSERT_EQ(area->explorers().size(), 1u);
    EXPECT_EQ(Agent(npc).waypoints().size(), 4u);

    // Leaving again must also take the NPC off the area's list, or the list would go on holding an
    // explorer that is out in the world.
    crossway->OnEneter(&npc->entity());
    EXPECT_TRUE(npc->InWorld);
    EXPECT_TRUE(area->explorers().empty());
}

TEST_F(CrosswayTest, IgnoresWhatItCannotRoute) {
    crossway->_worldWays = {wayA};
    Entity* rock = Entity::Create("Rock");
    // Neither an entity without an Explorer nor a null one may crash or be routed.
    crossway->OnEneter(rock);
    crossway->OnEneter(nullptr);

    npc->InWorld = false; // no area here: an NPC inside an area is not routed
    crossway->OnEneter(&npc->entity());
    EXPECT_TRUE(Agent(npc).waypoints().empty());

    crossway->_worldWays.clear();
    npc->InWorld = true;
    crossway->OnEneter(&npc->entity());
    crossway->OnEneter(&npc->entity());
    EXPECT_TRUE(Agent(npc).waypoints().empty());
    // Counted over the whole test: five calls, the last two of them with no ways to offer, log a
    // single error between them.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
}

TEST_F(CrosswayTest, RoutesAnNpcThatWalksIntoItsTrigger) {
    crossway->transform().SetPosition({0, 0, 20});
    auto* zone = crossway->entity().AddComponent<SphereCollider>();
    zone->SetIsTrigger(true);
    zone->SetRadius(2);
    crossway->_worldWays = {wayB};
    Rigidbody* body = npc->entity().AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    npc->entity().AddComponent<SphereCollider>()->SetRadius(0.5f);
    npc->SetWaypoints(std::vector<Vector3>{{0, 0, 0}, {0, 0, 20}});

    // The zone begins at z = 18 and the NPC's sphere reaches 0.5 m ahead, so they touch at z =
    // 17.5, after 8.75 s. At 0.02 s a frame, 600 frames are 12 s, which leaves room to spare.
    Step(600); // 2 m/s: within the trigger after about 9 s
    EXPECT_EQ(npc->LastWorldWayHolder.get(), wayB);
}

TEST_F(CrosswayTest, ValidateNameListsTheAreaAndEveryWayHolder) {
    Entity* farm = Entity::Create("Farm");
    crossway->SetInternalWaypoints(farm->AddComponent<InternalWaypoints>());
    crossway->_worldWays = {wayA, wayB};
    crossway->ValidateName();
    // The area contributes its entity's name, the ways their entities' ids in list order.
    EXPECT_EQ(crossway->entity().name(), "Crossway_Farm_" + std::to_string(wayA->entity().instanceId()) +
                                             "_" + std::to_string(wayB->entity().instanceId()));
    // The ids of these entities are negative, so each minus sign follows the underscore in the
    // name.
    EXPECT_TRUE(std::regex_match(crossway->entity().name(), std::regex("Crossway_Farm_-[0-9]+_-[0-9]+")));

    // Without an area its part goes together with its underscore, leaving no empty gap in the
    // name.
    crossway->SetInternalWaypoints(nullptr);
    crossway->_worldWays = {wayB};
    crossway->ValidateName();
    EXPECT_EQ(crossway->entity().name(), "Crossway_" + std::to_string(wayB->entity().instanceId()));
}

} // namespace
