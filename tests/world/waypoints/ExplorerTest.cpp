/*
 * Checks that an explorer relays its agent's completion event just while it is enabled, and that a
 * holder, a list of transforms or plain positions all end up as the agent's waypoints.
 */
#include "world/waypoints/Explorer.h"

#include "WayNetworkFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class ExplorerTest : public WayNetworkTesting::WayNetworkFixture {};

TEST_F(ExplorerTest, RelaysWayCompleteOnlyWhileEnabledAndAgainAfterReenabling) {
    Explorer* npc = MakeNpc("Npc", {0, 0, 0});
    int relayed = 0;
    npc->OnWaypointsWayComplete.Add([&](Explorer& explorer) {
        EXPECT_EQ(&explorer, npc);
        ++relayed;
    });
    // Raises the agent's event directly, so no way has to be walked.
    auto complete = [&] { Agent(npc).onWayComplete.Invoke(Agent(npc)); };

    complete();
    EXPECT_EQ(relayed, 1);
    npc->SetEnabled(false);
    complete();
    EXPECT_EQ(relayed, 1);
    npc->SetEnabled(true);
    complete();
    // Exactly 2: if enabling subscribed a second time beside an old subscription, this would be 3.
    EXPECT_EQ(relayed, 2);

    // A pooled NPC is switched off and on with its entity.
    npc->entity().SetActive(false);
    // Switching the entity rather than the component must also leave exactly one subscription.
    npc->entity().SetActive(true);
    complete();
    EXPECT_EQ(relayed, 3);
}

TEST_F(ExplorerTest, HandsEveryFormOfWayToItsAgent) {
    Explorer* npc = MakeNpc("Npc", {0, 0, 0});
    Transform* holder = MakeWay("Way", {{1, 0, 0}, {2, 0, 0}});
    npc->SetWaypoints(holder);
    EXPECT_EQ(Agent(npc).waypoints(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}));
    // Each new way replaces the one before: only (2, 0, 0) remains, not three points.
    npc->SetWaypoints(std::vector<Transform*>{&holder->GetChild(1)});
    EXPECT_EQ(Agent(npc).waypoints(), (std::vector<Vector3>{{2, 0, 0}}));
    npc->SetWaypoints(std::vector<Vector3>{{5, 0, 5}});
    EXPECT_EQ(Agent(npc).waypoints(), (std::vector<Vector3>{{5, 0, 5}}));

    // Without an agent the way is dropped with a warning.
    auto* lone = Entity::Create("Lone")->AddComponent<Explorer>();
    lone->SetWaypoints(holder);
    EXPECT_FALSE(log().Messages(LogLevel::Warning).empty());
}

} // namespace
