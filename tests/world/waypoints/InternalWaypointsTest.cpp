/*
 * Checks how an area with doors hands out walks between them: a walk runs from the in point of one
 * door through its out point to the out point and then the in point of another door. SetUp builds
 * three doors under one village area, and the tests drive an area through its enter and exit
 * calls, through stepped frames, or by asking GetWay directly. The end door is not fixed in
 * advance, so the checks compare a way with the doors it touches instead of expecting one route.
 */
#include "world/waypoints/InternalWaypoints.h"

#include "WayNetworkFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

// Doors P1, P2, P3 at x = 0, 10, 20 facing +z, their points 2 m apart (in at z = -1, out at z = 1).
class InternalWaypointsTest : public WayNetworkTesting::WayNetworkFixture {
protected:
    void SetUp() override {
        WayNetworkFixture::SetUp();
        Entity* village = Entity::Create("Village");
        area = village->AddComponent<InternalWaypoints>();
        for (int i = 0; i < 3; ++i)
            doors.push_back(
                MakeDoor(village, "P" + std::to_string(i + 1), {10.0f * i, 0, 0}, Vector3::forward(), 2));
        // The area component is added before its doors exist, so the pairs are collected here,
        // once all three are in place.
        area->ValidatePairs();
    }

    // The door whose in or out point is `point`.
    InOutWaypointPair* DoorAt(const Vector3& point) const {
        // The six points all differ, so at most one door can match.
        for (InOutWaypointPair* door : doors)
            if (door->InPoint() == point || door->OutPoint() == point) return door;
        return nullptr;
    }

    InternalWaypoints* area = nullptr;
    std::vector<InOutWaypointPair*> doors;
};

TEST_F(InternalWaypointsTest, WalksFromTheNearestDoorToAnotherAgainAndAgain) {
    ASSERT_EQ(area->pairs().size(), 3u);
    // 2 m from the out point of P2 but more than 10 m from those of P1 and P3, so the first start
    // is certain.
    Explorer* npc = MakeNpc("Npc", {10, 0, 3});
    std::vector<std::vector<Vector3>> ways;
    area->OnExplorerEnter(npc);
    ways.push_back(Agent(npc).waypoints());
    // Entering has already set the first way, so that one was recorded by hand. The handler must
    // find the next way already in place, or the start check below would see the old one.
    npc->OnWaypointsWayComplete.Add([&](Explorer&) { ways.push_back(Agent(npc).waypoints()); });

    // Gives up after 3600 frames, one minute of game time, so a stalled walk fails the test
    // instead of hanging it.
    for (int frame = 0; frame < 60 * 60 && ways.size() < 4; ++frame)
        Step(1, 1.0f / 60);
    ASSERT_EQ(ways.size(), 4u);

    const std::vector<Vector3>& first = ways[0];
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], doors[1]->InPoint());
    EXPECT_EQ(first[1], doors[1]->OutPoint());
    for (size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<Vector3>& way = ways[i];
        ASSERT_EQ(way.size(), 4u);
        InOutWaypointPair* start = DoorAt(way[0]);
        InOutWaypointPair* end = DoorAt(way[3]);
        ASSERT_NE(end, nullptr);
        EXPECT_NE(start, end);
        EXPECT_EQ(way[1], start->OutPoint());
        EXPECT_EQ(way[2], end->OutPoint());
        EXPECT_EQ(way[3], end->InPoint());
        // Each walk starts at the door where the last one ended: the nearest one.
        if (i > 0) {
            EXPECT_EQ(way[0], ways[i - 1][3]);
        }
    }
}

TEST_F(InternalWaypointsTest, StartsOnlyAsManyAuthoredExplorersAsThereAreDoors) {
    std::vector<Explorer*> npcs;
    for (int i = 0; i < 5; ++i) {
        npcs.push_back(MakeNpc("Npc" + std::to_string(i), {2.0f * i, 0, 5}));
        // Filled before the first frame, because that is when the area starts its authored
        // explorers.
        area->_explorers.emplace_back(npcs.back());
    }
    Step(); // the area's first frame
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Agent(npcs[i]).waypoints().size(), i < 3 ? 4u : 0u) << i;
}

TEST_F(InternalWaypointsTest, AnExplorerThatLeftGetsNoFurtherWalks) {
    Explorer* npc = MakeNpc("Npc", {0, 0, 0});
    area->OnExplorerEnter(npc);
    area->OnExplorerExit(npc);
    // A one-point way marks the agent: an area still listening would replace it with a four-point
    // walk on the completion raised below.
    Agent(npc).SetWaypoints(std::vector<Vector3>{{1, 0, 1}});
    Agent(npc).onWayComplete.Invoke(Agent(npc));
    ASSERT_EQ(Agent(npc).waypoints().size(), 1u);
    EXPECT_EQ(Agent(npc).waypoints()[0], Vector3(1, 0, 1));
    EXPECT_TRUE(area->explorers().empty());
}

TEST_F(InternalWaypointsTest, GetWayStartsNearTheNpcThenFromTheLastDrawnPair) {
    Explorer* npc = MakeNpc("Npc", {19, 0, 2});
    const std::vector<Vector3> first = area->GetWay(&npc->transform());
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], doors[2]->InPoint());
    EXPECT_NE(DoorAt(first[3]), doors[2]);
    for (int i = 0; i < 6; ++i) {
        // The NPC stays beside P3, so a start at another door can only come from the pair drawn
        // last.
        const std::vector<Vector3> previous = area->GetWay(&npc->transform());
        const std::vector<Vector3> next = area->GetWay(&npc->transform());
        ASSERT_EQ(next.size(), 4u);
        EXPECT_EQ(next[0], DoorAt(previous[3])->InPoint());
        EXPECT_NE(DoorAt(next[3]), DoorAt(next[0]));
    }
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

TEST_F(InternalWaypointsTest, AnAreaWithoutTwoDoorsGivesNothingAndLogsOnce) {
    Entity* shed = Entity::Create("Shed");
    auto* small = shed->AddComponent<InternalWaypoints>();
    EXPECT_TRUE(small->GetWay().empty());
    small->_pairs = {MakeDoor(shed, "Only", {0, 0, 0})};
    Explorer* npc = MakeNpc("Npc", {0, 0, 0});
    small->OnExplorerEnter(npc);
    EXPECT_TRUE(small->GetWay().empty());
    EXPECT_TRUE(Agent(npc).waypoints().empty());
    // Three requests failed, two through GetWay and one through entering, yet they share one log
    // entry.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
}

} // namespace
