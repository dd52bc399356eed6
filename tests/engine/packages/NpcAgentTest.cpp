/*
 * Follows an NPC through walking waypoints, following a leader, taking damage and fighting back,
 * by stepping frames and comparing positions and callback counts. Movement works with or without a
 * navigation agent on the same entity: with one it uses the mesh, without one it goes straight.
 * The expected positions follow from the default step of 0.02 s and a walking speed of 2 m/s, so
 * step counts and distances have to be changed together.
 */
#include "engine/packages/NpcAgent.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/internal/NavigationWorld.h"
#include "engine/physics/Terrain.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Distance on the ground plane: height is ignored, as it may differ slightly on a mesh.
float Flat(const Vector3& a, const Vector3& b) {
    return Vector2::Distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

class NpcAgentTest : public Testing::RuntimeFixture {
protected:
    // The position is set before the components are added, so that a navigation agent finds the
    // mesh at the right place when it is created.
    NpcAgent* MakeAgent(const Vector3& at, bool withNavAgent = false) {
        Entity* npc = Entity::Create("Deer");
        npc->transform().SetPosition(at);
        if (withNavAgent) npc->AddComponent<NavMeshAgent>();
        return npc->AddComponent<NpcAgent>();
    }
};

TEST_F(NpcAgentTest, WalksItsWaypointsInOrderAndReportsWayCompleteOnce) {
    // Once moving straight (no navigation agent), once on a navigation mesh.
    for (bool onMesh : {false, true}) {
        SCOPED_TRACE(onMesh ? "navigation agent" : "direct");
        // The mesh is built before the agent is made, and only in the second pass, so the first
        // one has no navigation to fall back on.
        if (onMesh) {
            auto* terrain = Entity::Create("Ground")->AddComponent<Terrain>();
            terrain->SetSize({20, 5, 20});
            ASSERT_TRUE(terrain->SetHeights(2, std::vector<float>(4, 0.0f)));
            ASSERT_TRUE(runtime().System<NavigationWorld>().Build());
        }
        NpcAgent* agent = MakeAgent({1, 0, 1}, onMesh);
        std::vector<Vector3> completedAt;
        agent->onWayComplete.Add([&](NpcAgent& a) { completedAt.push_back(a.transform().position()); });
        std::vector<Transform*> points;
        for (Vector3 p : {Vector3(1, 0, 4), Vector3(4, 0, 4), Vector3(4, 0, 1)}) {
            Entity* point = Entity::Create("Point");
            point->transform().SetPosition(p);
            points.push_back(&point->transform());
        }
        agent->SetWaypoints(points);
        EXPECT_EQ(agent->behaviour(), NpcBehaviour::Waypoints);

        // 60 frames x 0.02 s x 2 m/s = 2.4 m, from z = 1 to 3.4. The first point at z = 4 is not
        // reached yet, so the index is still 0.
        Step(60); // 1.2 s at 2 m/s: on the first leg
        EXPECT_EQ(agent->currentWaypoint(), 0);
        EXPECT_NEAR(agent->transform().position().z, 3.4f, 0.3f);
        Step(200); // 9 m in 5.2 s: the way (9 m) is done once, the way back (6 m) not yet
        ASSERT_EQ(completedAt.size(), 1u);
        EXPECT_NEAR(Flat(completedAt[0], {4, 0, 1}), 0, 0.15f);
        // Given nothing new, it walks the points back: now between the last two points.
        EXPECT_EQ(agent->waypoints().front(), Vector3(4, 0, 1));
        // The way back starts at the point where the agent already stands, which leaves 3 + 3 m.
        // It ends after 15 m in all, at 7.5 s; 460 frames make 9.2 s, too early for a third
        // completion at 21 m.
        Step(200);
        EXPECT_EQ(completedAt.size(), 2u);
        EXPECT_NEAR(Flat(completedAt[1], {1, 0, 4}), 0, 0.15f);
        // The callback holds a reference to this pass's completedAt, so the agent must be gone
        // before the vector is.
        DestroyImmediate(&agent->entity());
    }
}

TEST_F(NpcAgentTest, AWaypointTheMeshDoesNotReachCountsAsReachedWhereTheMeshEnds) {
    // Two flat islands 10 m apart: the first point lies on the other island, the second back home.
    for (float x : {0.0f, 30.0f}) {
        Entity* island = Entity::Create("Island");
        island->transform().SetPosition({x, 0, 0});
        auto* terrain = island->AddComponent<Terrain>();
        terrain->SetSize({20, 5, 20});
        ASSERT_TRUE(terrain->SetHeights(2, std::vector<float>(4, 0.0f)));
    }
    // One build covers both islands, x 0 to 20 and x 30 to 50, with no mesh in the gap between
    // them.
    ASSERT_TRUE(runtime().System<NavigationWorld>().Build());
    NpcAgent* agent = MakeAgent({5, 0, 10}, true);
    int completed = 0;
    agent->onWayComplete.Add([&](NpcAgent&) { ++completed; });
    // The first point can only be approached up to the shore near x = 20. The agent has to count
    // that as reached, or it would never turn to the second point.
    agent->SetWaypoints(std::vector<Vector3>{{40, 0, 10}, {5, 0, 5}});
    Step(900); // 18 s at 2 m/s: to the near shore (about 15 m), then 15 m back; not out again
    EXPECT_EQ(completed, 1);
    EXPECT_LT(agent->transform().position().x, 20.0f);
}

TEST_F(NpcAgentTest, ANewWayGivenOnCompleteIsWalkedInsteadOfTheWayBack) {
    NpcAgent* agent = MakeAgent({0, 0, 0});
    int completes = 0;
    agent->onWayComplete.Add([&](NpcAgent& a) {
        // Only the first completion sets a new way. Doing it each time would restart the way at
        // the same point and keep the count rising.
        if (++completes == 1) a.SetWaypoints(std::vector<Vector3>{{-2, 0, 0}});
    });
    agent->SetWaypoints(std::vector<Vector3>{{2, 0, 0}});
    // The first point is reached after 50 frames and the new one, 4 m away, after 100 more, so at
    // frame 100 only one completion has happened.
    Step(100); // 1 s out, 2 s to the new point
    EXPECT_EQ(completes, 1);
    Step(150);
    EXPECT_EQ(completes, 2);
    EXPECT_NEAR(agent->transform().position().x, -2, 0.15f);
    Step(50); // a single point has no way back
    EXPECT_EQ(completes, 2);
    // The finished single point is dropped, leaving nothing to walk.
    EXPECT_TRUE(agent->waypoints().empty());
}

TEST_F(NpcAgentTest, NewWaypointsGivenWhileWalkingAreWalkedFromTheirFirst) {
    NpcAgent* agent = MakeAgent({0, 0, 0});
    std::vector<Vector3> completedAt;
    agent->onWayComplete.Add([&](NpcAgent& a) { completedAt.push_back(a.transform().position()); });
    agent->SetWaypoints(std::vector<Vector3>{{4, 0, 0}, {4, 0, 4}});
    Step(50); // 2 m towards the first point
    // The agent is at about (2, 0, 0), with the old way unfinished. The new first point is 3 m
    // away, which takes 1.5 s or 75 frames.
    agent->SetWaypoints(std::vector<Vector3>{{2, 0, -3}, {0, 0, -3}});
    Step(75); // 3 m at 2 m/s: the new first point
    EXPECT_NEAR(Flat(agent->transform().position(), {2, 0, -3}), 0, 0.15f);
    EXPECT_EQ(agent->currentWaypoint(), 1);
    Step(50);
    // Only the new way reports its end; the abandoned one never does.
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_NEAR(Flat(completedAt[0], {0, 0, -3}), 0, 0.15f);
}

TEST_F(NpcAgentTest, TamedAgentWalksToItsLeaderAndKeepsFollowingIt) {
    NpcAgent* agent = MakeAgent({0, 0, 0});
    Entity* player = Entity::Create("Player");
    player->transform().SetPosition({20, 0, 0});
    // Taming without a leader has no effect.
    agent->Tame(nullptr);
    EXPECT_FALSE(agent->isTamed());

    agent->Tame(&player->transform());
    EXPECT_TRUE(agent->isTamed());
    EXPECT_EQ(agent->behaviour(), NpcBehaviour::Companion);
    Step(50); // runs while far behind
    // 5 m in 1 s is more than the walking speed of 2 m/s.
    EXPECT_NEAR(agent->transform().position().x, 5, 0.3f);
    Step(250);
    const float gap = Vector3::Distance(agent->transform().position(), player->transform().position());
    EXPECT_LE(gap, 3.01f);
    EXPECT_GT(gap, 2.5f); // keeps its distance instead of walking into the leader

    // The leader jumps 20 m away, so the agent has to set off again after having settled.
    player->transform().SetPosition({20, 0, 20});
    Step(300);
    EXPECT_LE(Vector3::Distance(agent->transform().position(), player->transform().position()), 3.01f);
}

TEST_F(NpcAgentTest, DamageLowersHealthAndKillsOnce) {
    NpcAgent* agent = MakeAgent({0, 0, 0});
    agent->SetMaxHealth(30);
    agent->SetHealth(30);
    Entity* wolf = Entity::Create("Wolf");
    int damaged = 0, deaths = 0;
    agent->onDamaged.Add([&](const DamageInfo&) { ++damaged; });
    agent->onDeath.Add([&](NpcAgent&) { ++deaths; });

    // Amounts of zero or less are ignored entirely: -5 must not heal, and neither call raises
    // onDamaged.
    agent->ReceiveDamage({0, Ref<Entity>(wolf), Ref<Entity>(&agent->entity())});
    agent->ReceiveDamage({-5, Ref<Entity>(wolf), Ref<Entity>(&agent->entity())});
    EXPECT_EQ(agent->health(), 30);
    EXPECT_EQ(damaged, 0);

    agent->TakeDamage(10, wolf);
    EXPECT_EQ(agent->health(), 20);
    EXPECT_FLOAT_EQ(agent->healthFraction(), 2.0f / 3.0f);
    EXPECT_FALSE(agent->isDead());

    // 25 is more than the 20 left, so health stops at 0 instead of going to -5.
    agent->TakeDamage(25, wolf);
    EXPECT_EQ(agent->health(), 0);
    EXPECT_TRUE(agent->isDead());
    // A dead agent takes no more damage: this hit raises neither counter, leaving one death and
    // two damages.
    agent->TakeDamage(5, wolf);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(damaged, 2);
}

TEST_F(NpcAgentTest, HurtFighterChasesAndAttacksItsAttackerWithItsThreeDamages) {
    NpcAgent* agent = MakeAgent({0, 0, 0});
    agent->SetBehaviour(NpcBehaviour::Cautious);
    // The three damages differ so that the recorded hits show which one each attack used.
    agent->SetAttackDamage(0, 1);
    agent->SetAttackDamage(1, 2);
    agent->SetAttackDamage(2, 3);
    Entity* wolf = Entity::Create("Wolf");
    wolf->transform().SetPosition({6, 0, 0});
    std::vector<int> hits;
    agent->onAttack.Add([&](const DamageInfo& hit) {
        EXPECT_EQ(hit.target.get(), wolf);
        EXPECT_EQ(hit.damager.get(), &agent->entity());
        hits.push_back(hit.amount);
    });
    // The damager becomes the target at once, before any frame is stepped.
    agent->TakeDamage(5, wolf);
    EXPECT_EQ(agent->currentTarget(), &wolf->transform());
    EXPECT_EQ(agent->combatState(), NpcCombatState::Active);

    Step(200); // reach in under a second, then one attack a second
    EXPECT_TRUE(agent->isAttacking());
    ASSERT_GE(hits.size(), 3u);
    // The attacks take the damages in the order of their index.
    EXPECT_EQ((std::vector<int>{hits[0], hits[1], hits[2]}), (std::vector<int>{1, 2, 3}));

    // Dropping the target also ends the combat state and the attack, again without a step.
    agent->ClearTarget();
    EXPECT_EQ(agent->currentTarget(), nullptr);
    EXPECT_EQ(agent->combatState(), NpcCombatState::NotActive);
    EXPECT_FALSE(agent->isAttacking());
}

TEST_F(NpcAgentTest, InitializedCallbacksRunOnTheFirstFrameOrAtOnceAfterwards) {
    NpcAgent* agent = MakeAgent({0, 0, 0});
    int early = 0, late = 0;
    agent->AddInitializedCallback([&] { ++early; });
    EXPECT_FALSE(agent->isInitialized());
    EXPECT_EQ(early, 0);
    Step(2);
    EXPECT_TRUE(agent->isInitialized());
    EXPECT_EQ(early, 1);
    // Once the agent is initialized the callback runs inside this call; there is no step before
    // the check.
    agent->AddInitializedCallback([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(NpcAgentTest, ItsNavigationAgentIsFoundAgainWhenOneIsAddedOrDestroyed) {
    auto* terrain = Entity::Create("Ground")->AddComponent<Terrain>();
    terrain->SetSize({20, 5, 20});
    ASSERT_TRUE(terrain->SetHeights(2, std::vector<float>(4, 0.0f)));
    ASSERT_TRUE(runtime().System<NavigationWorld>().Build());
    NpcAgent* agent = MakeAgent({1, 0, 1});
    agent->SetWaypoints(std::vector<Vector3>{{1, 0, 8}, {8, 0, 8}});
    Step(5);
    EXPECT_EQ(agent->navAgent(), nullptr);

    // Added after the NPC and in the middle of a walk, yet it is found at once.
    auto* nav = agent->entity().AddComponent<NavMeshAgent>();
    EXPECT_EQ(agent->navAgent(), nav);
    Step(5);
    EXPECT_TRUE(nav->hasPath()) << "the agent walks with the new navigation agent";
    // Destroyed at the end of the frame: found until then, never after (the walk goes on straight).
    runtime().Destroy(nav);
    EXPECT_EQ(agent->navAgent(), nav);
    Step();
    EXPECT_EQ(agent->navAgent(), nullptr);
    // The first leg runs 7 m along z, which takes 175 frames. After these few frames the agent is
    // still on it, so a growing z shows that the walk continues.
    const float z = agent->transform().position().z;
    Step(5);
    EXPECT_GT(agent->transform().position().z, z);

    auto* second = agent->entity().AddComponent<NavMeshAgent>();
    Step(2);
    // Destroyed in the middle of a frame, so the NPC must stop returning it right away. The steps
    // that follow run the walk without it.
    runtime().DestroyImmediate(second);
    EXPECT_EQ(agent->navAgent(), nullptr);
    Step(2);
}

} // namespace
} // namespace Engine
