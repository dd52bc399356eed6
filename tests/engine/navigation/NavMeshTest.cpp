/*
 * Exercises the navigation mesh on a small built world: point sampling, path finding, and agents
 * that walk the paths. The shared fixture creates the terrain and colliders first and then builds
 * the mesh, which the queries and agents of its tests rely on. Agents take their path when given a
 * destination, or later if the frame's path budget is spent, and move as frames are stepped. The
 * last test works without the fixture, because it checks what loading a scene creates by itself.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/internal/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// A flat 40 m x 40 m terrain at the origin with a wall (not walkable) across x = 20 from z = 10 to
// z = 30, and a 4 m high platform (walkable on top, unreachable) around (5, 35).
class NavMeshWorld : public Testing::RuntimeFixture {
protected:
    // The build comes last because it has to see the finished ground and colliders. The wall spans
    // x 19 to 21 and y 0 to 3. The platform spans x 2 to 8 and z 32 to 38, with its top at y = 4.
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* ground = Entity::Create("Ground");
        auto* terrain = ground->AddComponent<Terrain>();
        terrain->SetSize({40, 10, 40});
        ASSERT_TRUE(terrain->SetHeights(5, std::vector<float>(25, 0.0f)));

        Entity* wall = Entity::Create("Wall");
        wall->transform().SetPosition({20, 1.5f, 20});
        auto* box = wall->AddComponent<BoxCollider>();
        box->SetSize({2, 3, 20});
        box->SetNavigationStatic(true);
        box->SetNavigationArea(NavMesh::NotWalkableArea);

        Entity* platform = Entity::Create("Platform");
        platform->transform().SetPosition({5, 2, 35});
        auto* top = platform->AddComponent<BoxCollider>();
        top->SetSize({6, 4, 6});
        top->SetNavigationStatic(true);

        ASSERT_TRUE(world().Build());
    }

    NavigationWorld& world() { return runtime().System<NavigationWorld>(); }
};

TEST_F(NavMeshWorld, SamplePositionFindsTheNearestWalkablePointWithinTheDistance) {
    NavMeshHit hit;
    // The point hangs 1 m above flat ground, so the nearest mesh point is straight below at a
    // distance of about 1. The tolerance of 0.25 leaves room for the mesh height to differ a
    // little from the terrain.
    ASSERT_TRUE(NavMesh::SamplePosition({10, 1, 10}, hit, 2));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
    EXPECT_NEAR(hit.distance, 1.0f, 0.25f);
    // The hit gives its area as a bit, in the same form as the masks passed to queries.
    EXPECT_EQ(hit.mask, 1 << NavMesh::WalkableArea);

    // Inside the wall: the nearest walkable ground is an agent radius beyond its face.
    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 20}, hit, 0.5f));
    EXPECT_FALSE(hit.hit);
    ASSERT_TRUE(NavMesh::SamplePosition({20, 0, 20}, hit, 3));
    // The wall's face is 1 m from its middle and the mesh starts an agent radius further out, so
    // the result lies more than 1.4 m away along x. That is also why a search of 0.5 m fails and
    // one of 3 m succeeds.
    EXPECT_GT(std::fabs(hit.position.x - 20), 1.4f);

    EXPECT_FALSE(NavMesh::SamplePosition({10, 50, 10}, hit, 10));
    // The same point 50 m up is missed with a limit of 10; infinity lifts the limit.
    ASSERT_TRUE(NavMesh::SamplePosition({10, 50, 10}, hit, Mathf::Infinity));
    EXPECT_NEAR(hit.distance, 50, 0.5f);

    // The ground is right there, but it does not belong to the only area the mask admits.
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 10}, hit, 5, 1 << NavMesh::JumpArea));
}

TEST_F(NavMeshWorld, PathGoesAroundTheObstacle) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 20}, {30, 0, 20}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // At least the start, one turn at an end of the wall, and the destination.
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(Vector3::Distance(path.corners().front(), {10, 0, 20}), 0, 0.3f);
    EXPECT_NEAR(Vector3::Distance(path.corners().back(), {30, 0, 20}), 0, 0.3f);
    // The shortest way bends at an end of the wall, such as (20, 30). Each half is the diagonal of
    // a 10 m square, about 14.14 m, so the whole is at least 28.28 m, less 0.5 m of tolerance. A
    // straight line through the wall would be only 20 m.
    EXPECT_GT(path.length(), 2 * std::sqrt(10.0f * 10 + 10 * 10) - 0.5f);
    for (const Vector3& c : path.corners()) {
        // A corner this close to the wall's x must lie beyond one of its ends.
        if (std::fabs(c.x - 20) < 1.5f) {
            EXPECT_TRUE(c.z < 10 || c.z > 30) << c.x << "," << c.z;
        }
    }
}

TEST_F(NavMeshWorld, PathStatusTellsPartialAndInvalid) {
    NavMeshPath path;
    // An unreachable target still counts as success: the path leads as far as the mesh allows, and
    // only the status tells the difference.
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 20}, {5, 4, 35}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_GT(Vector3::Distance(path.corners().back(), {5, 4, 35}), 1.0f);

    // The start is far off the mesh. The path object still holds the partial result from above, so
    // this also checks that a failure empties it.
    EXPECT_FALSE(NavMesh::CalculatePath({500, 0, 500}, {30, 0, 20}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
    EXPECT_FALSE(NavMesh::CalculatePath({10, 0, 20}, {30, 0, 20}, 1 << NavMesh::JumpArea, path));
}

TEST_F(NavMeshWorld, AgentWalksAroundTheObstacleToItsDestination) {
    Entity* e = Entity::Create("Wolf");
    e->transform().SetPosition({10, 0, 20});
    auto* agent = e->AddComponent<NavMeshAgent>();
    agent->SetSpeed(4);
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({30, 0, 20}));
    // The distance is measured along the path, about 28 m, not the 20 m straight across.
    EXPECT_GT(agent->remainingDistance(), 25);

    bool crossedWall = false;
    // 150 frames of 0.1 s at speed 4 allow up to 60 m, about twice the path. The loop ends early
    // on arrival.
    for (int frame = 0; frame < 150 && agent->hasPath(); ++frame) {
        Step(1, 0.1f);
        const Vector3 p = e->transform().position();
        // Looked at after every frame, since the final position alone would not show a shortcut
        // through the wall.
        crossedWall |= std::fabs(p.x - 20) < 1.0f && p.z > 10 && p.z < 30;
    }
    EXPECT_FALSE(crossedWall);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(Vector3::Distance(e->transform().position(), {30, 0, 20}), 0, 0.3f);
    EXPECT_EQ(agent->remainingDistance(), 0);
}

TEST_F(NavMeshWorld, PathRequestsBeyondTheFrameBudgetWaitTheirTurnOldestFirst) {
    world().SetPathBudget(2);
    Step(1); // a fresh frame budget
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 5; ++i) {
        Entity* e = Entity::Create("Deer");
        e->transform().SetPosition({2.0f + static_cast<float>(i), 0, 5});
        agents.push_back(e->AddComponent<NavMeshAgent>());
        // A request that has to wait is accepted too; true does not mean that the path is ready.
        ASSERT_TRUE(agents.back()->SetDestination({10, 0, 15}));
    }
    // Takes the pending flags in the order the agents were created, which is also the order of
    // their requests.
    const auto pending = [&] {
        std::vector<bool> out;
        for (NavMeshAgent* a : agents)
            out.push_back(a->pathPending());
        return out;
    };
    // The budget of 2 serves the first two requests within the SetDestination calls themselves.
    EXPECT_EQ(pending(), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_TRUE(agents[0]->hasPath());
    EXPECT_FALSE(agents[2]->hasPath());
    agents[3]->ResetPath(); // drops its request: the next one in line takes the slot
    Step(1);
    // Agents 2 and 4 use the two slots of this frame. Had agent 3 stayed in line, agent 4 would
    // still be waiting.
    EXPECT_EQ(pending(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_TRUE(agents[2]->hasPath());
    EXPECT_FALSE(agents[3]->hasPath());
    EXPECT_TRUE(agents[4]->hasPath());
    EXPECT_NEAR(Vector3::Distance(agents[4]->pathEndPosition(), {10, 0, 15}), 0, 0.3f);
}

TEST_F(NavMeshWorld, PathEndTellsWhereAPartialPathStops) {
    Entity* e = Entity::Create("Wolf");
    e->transform().SetPosition({10, 0, 20});
    auto* agent = e->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination({5, 4, 35})); // on the platform: unreachable
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    const Vector3 end = agent->pathEndPosition();
    EXPECT_GT(Vector3::Distance(end, {5, 4, 35}), 1.0f);
    Step(100, 0.1f);
    // Reaching the end of a partial path counts as arrival and clears the path.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(Vector3::Distance(e->transform().position(), end), 0, 0.3f);
    EXPECT_EQ(agent->pathEndPosition(), end); // kept after arriving
}

TEST_F(NavMeshWorld, AgentOwnsItsPositionWarpMovesItAndStoppingDistanceHolds) {
    Entity* e = Entity::Create("Deer");
    e->transform().SetPosition({5, 0, 5});
    auto* agent = e->AddComponent<NavMeshAgent>();
    // Moving the transform does not move the agent: on the next step it writes its own position
    // back, so x returns from 8 to 5.
    e->transform().SetPosition({8, 0, 8});
    Step();
    EXPECT_NEAR(e->transform().position().x, 5, 1e-3f);

    // Warp moves agent and transform at once, without a step in between. A target away from the
    // mesh is refused.
    ASSERT_TRUE(agent->Warp({30, 0, 5}));
    EXPECT_NEAR(e->transform().position().x, 30, 1e-3f);
    EXPECT_FALSE(agent->Warp({500, 0, 500}));

    agent->SetStoppingDistance(2);
    ASSERT_TRUE(agent->SetDestination({30, 0, 0.9f}));
    Step(40, 0.1f);
    // The way is about 4.1 m along z, from 5 to 0.9. The agent halts with 2 m left, near z = 2.9.
    EXPECT_NEAR(agent->remainingDistance(), 2, 0.05f);
    EXPECT_NEAR(e->transform().position().z, 0.9f + 2, 0.5f);
}

// Around the wall the path has several corners: the stopping distance counts along all of them, and a
// new path is walked from its own first corner.
TEST_F(NavMeshWorld, StoppingDistanceCountsAlongEveryCornerAndANewPathIsFollowedAtOnce) {
    Entity* e = Entity::Create("Wolf");
    e->transform().SetPosition({10, 0, 20});
    auto* agent = e->AddComponent<NavMeshAgent>();
    agent->SetSpeed(4);
    agent->SetStoppingDistance(16); // more than the last leg: it stops before the last corner
    ASSERT_TRUE(agent->SetDestination({30, 0, 20}));
    // Start, two turns around the end of the wall, and destination. With fewer corners the stop
    // could not fall before the last turn.
    ASSERT_GE(agent->path().corners().size(), 4u);
    const float lastLeg =
        Vector3::Distance(agent->path().corners().end()[-2], agent->path().corners().back());
    ASSERT_LT(lastLeg, 16);
    Step(100, 0.1f);
    EXPECT_NEAR(agent->remainingDistance(), 16, 0.01f);
    // Halting at the stopping distance is not arrival: the path stays, and further steps must not
    // let the agent creep on.
    EXPECT_TRUE(agent->hasPath());
    const Vector3 stoppedAt = e->transform().position();
    Step(10, 0.1f);
    EXPECT_EQ(e->transform().position(), stoppedAt);

    agent->SetStoppingDistance(0);
    ASSERT_TRUE(agent->SetDestination({10, 0, 38}));
    // Corner 0 is the point where the path starts, so corner 1 is the first one to walk to.
    const Vector3 firstCorner = agent->path().corners()[1];
    const Vector3 before = e->transform().position();
    Step(1, 0.1f);
    const Vector3 moved = e->transform().position() - before;
    // A dot product above 0.99 allows about 8 degrees between the move and the direction of the
    // corner.
    EXPECT_GT(Vector3::Dot(moved.normalized(), (firstCorner - before).normalized()), 0.99f);
    Step(100, 0.1f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(Vector3::Distance(e->transform().position(), {10, 0, 38}), 0, 0.3f);
}

TEST_F(NavMeshWorld, AgentOffTheMeshRefusesDestinationsAndIsPlacedByTheNextBuild) {
    Entity* e = Entity::Create("Bird");
    e->transform().SetPosition({10, 30, 10});
    auto* agent = e->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({30, 0, 20}));
    EXPECT_TRUE(log().Contains("SetDestination needs an active agent"));

    // The agent was added 30 m above the ground and found no mesh there. The build tries again
    // from the current position, now 0.5 m up.
    e->transform().SetPosition({10, 0.5f, 10});
    ASSERT_TRUE(world().Build());
    EXPECT_TRUE(agent->isOnNavMesh());
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
}

// A loaded scene gets its mesh from its walkable ground without anything asking for navigation first;
// a scene without walkable ground creates no navigation world at all.
TEST(NavMeshSceneLoad, ASceneWithWalkableGroundIsMeshedAtLoad) {
    Testing::RegisterTestTypes();
    Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Meadow", "Sky"]})");
    dir.Write("scenes/Meadow.scene.json", R"({"entities": [{"name": "Ground", "components": [
        {"type": "Engine.Terrain", "size": [20, 5, 20]}]}]})");
    dir.Write("scenes/Sky.scene.json", R"({"entities": [{"name": "Cloud", "components": [
        {"type": "Engine.SphereCollider"}]}]})");
    for (const char* scene : {"Sky", "Meadow"}) {
        SCOPED_TRACE(scene);
        Runtime::Options options;
        options.contentRoot = dir.path().string();
        // Each scene gets its own runtime, so a navigation world from one pass cannot show up in
        // the other.
        Runtime runtime(std::move(options));
        ASSERT_TRUE(runtime.LoadScene(scene));
        const bool walkable = std::string(scene) == "Meadow";
        // FindSystem reports a missing system as null, so the check can tell whether loading
        // created one.
        ASSERT_EQ(runtime.FindSystem<NavigationWorld>() != nullptr, walkable);
        if (!walkable) continue;
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition({10, 0, 10}, hit, 1.0f));
    }
}

} // namespace
} // namespace Engine
