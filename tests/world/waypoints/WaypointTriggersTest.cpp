/*
 * Checks the two triggers that give a way to an NPC entering them, one a plain trigger and the
 * other a bag of ways. The tests call OnEnter directly, without physics, and then read the points
 * that arrived at the agent. Ways come from MakeGroup, which adds a filled waypoint group to a
 * holder with point children.
 */
#include "WayNetworkFixture.h"
#include "waypoints_tool/WaypointsGroup.h"
#include "world/waypoints/InternalWaypointTrigger.h"
#include "world/waypoints/WaypointTrigger.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class WaypointTriggersTest : public WayNetworkTesting::WayNetworkFixture {
protected:
    Transform* MakeGroup(const std::string& name, std::initializer_list<Vector3> points) {
        Transform* holder = MakeWay(name, points);
        // MakeWay only creates the child transforms; this call fills the group's list from them,
        // so it has to come after the children exist.
        holder->entity().AddComponent<WaypointsSystemTool::WaypointsGroup>()->ValidateWaypoints();
        return holder;
    }
};

TEST_F(WaypointTriggersTest, GivesTheGroupPointsFromTheNearerEndWithoutReversingTheGroup) {
    Transform* holder = MakeGroup("Path", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    auto* group = holder->GetComponent<WaypointsSystemTool::WaypointsGroup>();
    auto* trigger = Entity::Create("Trigger")->AddComponent<WaypointTrigger>();
    trigger->_ways = {holder};
    auto* internal = Entity::Create("Bag")->AddComponent<InternalWaypointTrigger>();
    internal->_ways = {holder};

    // At x = 11 this NPC is 1 m from the last point and 11 m from the first, so it gets the way
    // backwards; the one at x = -1 gets it forwards.
    Explorer* nearEnd = MakeNpc("NearEnd", {11, 0, 0});
    Explorer* nearStart = MakeNpc("NearStart", {-1, 0, 0});
    for (Component* giver : std::initializer_list<Component*>{trigger, internal}) {
        auto enter = [&](Explorer* npc) {
            if (giver == trigger)
                trigger->OnEnter(&npc->entity());
            else
                internal->OnEnter(&npc->entity());
        };
        // The reversed way is asked for first: if that turned round the group's own list, the
        // second NPC or the check on the group's front point would show it.
        enter(nearEnd);
        enter(nearStart);
        EXPECT_EQ(Agent(nearEnd).waypoints(), (std::vector<Vector3>{{10, 0, 0}, {5, 0, 0}, {0, 0, 0}}));
        EXPECT_EQ(Agent(nearStart).waypoints(), (std::vector<Vector3>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}));
        EXPECT_EQ(group->Waypoints().front()->position(), Vector3(0, 0, 0));
    }
}

TEST_F(WaypointTriggersTest, TheBagNeverGivesTheSameWayTwiceInARow) {
    auto* internal = Entity::Create("Bag")->AddComponent<InternalWaypointTrigger>();
    // Each way has a single point with its own x, so that point tells which way was given.
    internal->_ways = {MakeGroup("A", {{1, 0, 0}}), MakeGroup("B", {{2, 0, 0}}), MakeGroup("C", {{3, 0, 0}})};
    Explorer* npc = MakeNpc("Npc", {0, 0, 0});
    // Matches none of the three ways, so the first draw passes whatever it is.
    Vector3 last = Vector3::zero();
    for (int i = 0; i < 30; ++i) {
        internal->OnEnter(&npc->entity());
        ASSERT_EQ(Agent(npc).waypoints().size(), 1u);
        EXPECT_NE(Agent(npc).waypoints()[0], last);
        last = Agent(npc).waypoints()[0];
    }
}

TEST_F(WaypointTriggersTest, IgnoresEntitiesWithoutAnAgentAndLogsMissingWaysOnce) {
    auto* trigger = Entity::Create("Trigger")->AddComponent<WaypointTrigger>();
    auto* internal = Entity::Create("Bag")->AddComponent<InternalWaypointTrigger>();
    Entity* rock = Entity::Create("Rock");
    // Neither trigger has ways yet, but an entity without an agent must not cause even that error.
    trigger->OnEnter(rock);
    internal->OnEnter(rock);
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());

    Explorer* npc = MakeNpc("Npc", {0, 0, 0});
    for (int i = 0; i < 2; ++i) {
        trigger->OnEnter(&npc->entity());
        internal->OnEnter(&npc->entity());
    }
    // Four entries without ways give two errors, one for each trigger.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 2u);
    EXPECT_TRUE(Agent(npc).waypoints().empty());
}

} // namespace
