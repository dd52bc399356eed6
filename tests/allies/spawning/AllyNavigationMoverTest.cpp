#include "allies/spawning/AllyNavigationMover.h"

#include "AllySpawningWorld.h"
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>

namespace {

using namespace AllySpawningTesting;
using Engine::Vector3;

class AllyNavigationMoverTest : public AllySpawningWorld {
protected:
    QuestEngine::AllyNavigationMover& MakeMover(const Vector3& at, float speed) {
        Engine::Entity* entity = Engine::Entity::Create("Hearts");
        entity->transform().SetPosition(at);
        entity->AddComponent<Engine::NavMeshAgent>()->SetSpeed(speed);
        auto* mover = entity->AddComponent<QuestEngine::AllyNavigationMover>();
        mover->_player = playerVariable;
        return *mover;
    }
};

// The travel time is the path length over the agent's speed, never below half a second.
TEST_F(AllyNavigationMoverTest, TimeToTargetIsThePathOverTheSpeedAtLeastHalfASecond) {
    const struct {
        Vector3 target;
        float speed;
        float distance;
        float seconds;
    } cases[] = {
        {{0, 0, 1}, 10, 1, 0.5f},
        {{0, 0, 30}, 10, 30, 3},
        {{0, 0, 30}, 5, 30, 6},
        {{0, 0, 300}, 10, 0, 0.5f}, // no path to a point far off the mesh
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.z);
        QuestEngine::AllyNavigationMover& mover = MakeMover({0, 0, 0}, c.speed);
        mover.SetTarget(MakePoint(c.target));
        EXPECT_NEAR(mover.DistanceToTarget(), c.distance, 0.05f);
        EXPECT_NEAR(mover.TimeToTarget(), c.seconds, 0.01f);
    }
    QuestEngine::AllyNavigationMover& still = MakeMover({0, 0, 0}, 0);
    still.SetTarget(MakePoint({0, 0, 30}));
    EXPECT_TRUE(std::isinf(still.TimeToTarget())) << "a navigator that cannot move never arrives";
}

// An agent that is off is switched on again a frame later at the mesh point nearest the player, then
// walks to the target. A fix pending when the navigator goes back to its pool does not block the next
// trip.
TEST_F(AllyNavigationMoverTest, AnAgentThatIsOffComesBackNearThePlayer) {
    player->transform().SetPosition({10, 0, 10});
    QuestEngine::AllyNavigationMover& mover = MakeMover({-20, 0, -20}, 10);
    Engine::NavMeshAgent& agent = *mover.GetComponent<Engine::NavMeshAgent>();
    Engine::Transform* target = MakePoint({20, 0, 20});
    mover.SetTarget(target);
    agent.SetEnabled(false);

    Step();
    EXPECT_FALSE(agent.enabled());
    EXPECT_TRUE(mover._fixingAgent);
    Step(2);
    EXPECT_TRUE(agent.enabled());
    EXPECT_FALSE(mover._fixingAgent);
    EXPECT_LT(Vector3::Distance(mover.transform().position(), {10, 0, 10}), 1.0f);
    EXPECT_LT(Vector3::Distance(agent.destination(), target->position()), 0.5f);

    agent.SetEnabled(false);
    Step();
    ASSERT_TRUE(mover._fixingAgent);
    mover.entity().SetActive(false); // returned to the pool: its delayed calls are cancelled
    mover.entity().SetActive(true);
    Step(3);
    EXPECT_TRUE(agent.enabled());
}

} // namespace
