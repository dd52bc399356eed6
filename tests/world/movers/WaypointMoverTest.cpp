/*
 * Checks a mover's run along the children of a holder: it idles until started, visits the points
 * in order, reports completion, and on a new start takes in points added since. The route is three
 * sides of a 2 m square, so each leg has its own direction. RunToTheEnd steps the runtime and
 * notes a point whenever the mover's index changes.
 */
#include "world/movers/WaypointMover.h"

#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class WaypointMoverTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        holder = Entity::Create("Route");
        // Created as children in this order, which is the order they are walked in.
        const Vector3 points[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
        for (const Vector3& point : points)
            Entity::Create("Point", holder)->transform().SetPosition(point);
        mover = Entity::Create("Boat")->AddComponent<WaypointMover>();
        mover->SetWaypontsHolder(&holder->transform());
        mover->_onStartMoving.AddListener([this] { ++starts; });
        mover->_onCompleteMoving.AddListener([this] { ++completes; });
    }

    // Steps until the mover stops; returns the points reached, in order.
    std::vector<Vector3> RunToTheEnd() {
        std::vector<Vector3> reached;
        int lastPoint = mover->_currentPoint;
        // The cap of 600 frames, 10 s of game time, ends the loop even if the mover never stops.
        for (int frame = 0; frame < 600 && mover->DoMoving(); ++frame) {
            Step(1, 1.0f / 60);
            // Completion sets the index back to 0, which is a change too; asking DoMoving() keeps
            // it from being noted as a point.
            if (mover->_currentPoint != lastPoint && mover->DoMoving())
                reached.push_back(mover->transform().position());
            lastPoint = mover->_currentPoint;
        }
        return reached;
    }

    Entity* holder = nullptr;
    WaypointMover* mover = nullptr;
    int starts = 0;
    int completes = 0;
};

TEST_F(WaypointMoverTest, WalksThreeLegsThenCompletesAndRestartsFromPointZero) {
    Step();
    EXPECT_FALSE(mover->DoMoving());
    EXPECT_EQ(mover->transform().position(), Vector3(0, 0, 0)); // idle until started

    mover->StartMoving();
    EXPECT_EQ(starts, 1);
    const std::vector<Vector3> legs = RunToTheEnd();
    // Point 0 is missing because the mover already stands there: four points give three legs.
    EXPECT_EQ(legs, (std::vector<Vector3>{{2, 0, 0}, {2, 0, 2}, {0, 0, 2}}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(mover->DoMoving());
    EXPECT_EQ(mover->_currentPoint, 0);
    // It turned toward its last leg (-x).
    EXPECT_LT(mover->transform().forward().x, -0.9f);

    // A second start re-reads the points and heads for point 1 again.
    Entity::Create("Point", holder)->transform().SetPosition({0, 0, 4});
    mover->StartMoving();
    EXPECT_EQ(mover->_points.size(), 5u);
    // The index names the last point passed, not the one ahead, so it is 0 while heading for point
    // 1.
    EXPECT_EQ(mover->_currentPoint, 0);
    Step(1, 1.0f / 60);
    EXPECT_LT(mover->transform().position().z, 2.0f); // going back toward (2, 0, 0)
    const std::vector<Vector3> again = RunToTheEnd();
    // Five points now give four legs. The mover sets off from (0, 0, 2), where the first run
    // ended, without returning to point 0.
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again.front(), Vector3(2, 0, 0));
    EXPECT_EQ(mover->transform().position(), Vector3(0, 0, 4));
    EXPECT_EQ(completes, 2);
}

} // namespace
