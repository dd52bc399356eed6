#include "RuntimeFixture.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Content.h"
#include "world/waypoints/Explorer.h"

#include <gtest/gtest.h>
#include <map>

using namespace Engine;
using namespace QuestEngine;

namespace {

class SampleWaysTest : public Testing::RuntimeFixture {};

// The twenty NPCs of the sample world walk its roads, the village and the farm on the navigation mesh for
// five minutes of game time: every one keeps completing walks and moving, none stands stuck.
TEST_F(SampleWaysTest, TwentyNpcsKeepWalkingTheSampleWaysForFiveMinutes) {
    StartRuntime((Testing::SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    NavMeshHit ground;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 15}, ground, 1)); // the roads lie on the built mesh
    Entity* npcs = Entity::FindByName("Npcs");
    ASSERT_NE(npcs, nullptr);
    ASSERT_EQ(npcs->childCount(), 20u);

    struct Track {
        int completed = 0;
        int areaVisits = 0;
        bool wasInWorld = false;
        Vector3 lastPosition;
    };
    std::map<Explorer*, Track> tracks;
    for (size_t i = 0; i < npcs->childCount(); ++i) {
        auto* explorer = npcs->childAt(i).GetComponent<Explorer>();
        ASSERT_NE(explorer, nullptr);
        ASSERT_TRUE(explorer->GetComponent<NavMeshAgent>()->isOnNavMesh()) << explorer->name();
        Track& track = tracks[explorer];
        track.wasInWorld = explorer->InWorld;
        track.lastPosition = explorer->transform().position();
        explorer->OnWaypointsWayComplete.Add([&track](Explorer&) { ++track.completed; });
    }

    const float dt = 1.0f / 30;
    for (int minute = 0; minute < 5; ++minute) {
        for (int frame = 0; frame < 60 * 30; ++frame) {
            Step(1, dt);
            for (auto& [explorer, track] : tracks) {
                if (track.wasInWorld && !explorer->InWorld) ++track.areaVisits;
                track.wasInWorld = explorer->InWorld;
            }
        }
        for (auto& [explorer, track] : tracks) {
            const Vector3 now = explorer->transform().position();
            EXPECT_GT(Vector3::Distance(now, track.lastPosition), 1.0f)
                << explorer->name() << " did not move in minute " << minute + 1;
            track.lastPosition = now;
        }
    }
    int visits = 0;
    for (const auto& [explorer, track] : tracks) {
        EXPECT_GE(track.completed, 2) << explorer->name();
        visits += track.areaVisits;
    }
    EXPECT_GT(visits, 0); // travellers reach the village or the farm through their gates
    for (const std::string& error : log().Messages(LogLevel::Error))
        for (const char* part : {"Crossway", "InternalWaypoints", "Explorer", "NpcAgent", "WaypointMover"})
            EXPECT_EQ(error.find(part), std::string::npos) << error;
}

} // namespace
