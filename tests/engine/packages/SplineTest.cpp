/*
 * Exercises a spline built from nodes: sampling position, tangent, rotation and scale by distance,
 * measuring arc length, and reporting changes. Expected values come from shapes whose geometry is
 * known, a straight line and a quarter circle. The last test registers listeners before adding
 * nodes, so that it sees every notification from the first node on.
 */
#include "engine/packages/Spline.h"

#include "engine/math/Mathf.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The direction is a handle point in the same space as the position, not an offset: a node at z 10
// heading along z gets a direction such as z 12.
SplineNode Node(Vector3 position, Vector3 direction) {
    SplineNode node;
    node.position = position;
    node.direction = direction;
    return node;
}

class SplineTest : public Testing::RuntimeFixture {
protected:
    Spline* MakeSpline() { return Entity::Create("Spline")->AddComponent<Spline>(); }
};

TEST_F(SplineTest, StraightSplineSamplesByDistance) {
    Spline* spline = MakeSpline();
    EXPECT_EQ(spline->length(), 0);
    spline->AddNode(Node({0, 0, 0}, {0, 0, 2}));
    spline->AddNode(Node({0, 0, 10}, {0, 0, 12}));
    // Replaces the node with one at the same place and handle but scale 3, so the length stays 10
    // and only the scale at that end differs.
    spline->SetNode(1, [] {
        SplineNode end = Node({0, 0, 10}, {0, 0, 12});
        end.scale = {3, 3};
        return end;
    }());
    EXPECT_NEAR(spline->length(), 10, 1e-3f);
    const CurveSample mid = spline->GetSampleAtDistance(5);
    EXPECT_NEAR(mid.location.z, 5, 0.01f);
    EXPECT_NEAR(Vector3::Distance(mid.tangent, Vector3::forward()), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(mid.up, Vector3::up()), 0, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(mid.rotation, Quaternion::identity()), 0, 0.1f);
    EXPECT_NEAR(spline->GetSampleAtDistance(10).scale.x, 3, 1e-4f);
    // Out of range distances are clamped to the ends.
    EXPECT_NEAR(spline->GetSampleAtDistance(-3).location.z, 0, 1e-4f);
    EXPECT_NEAR(spline->GetSampleAtDistance(99).location.z, 10, 1e-4f);
}

TEST_F(SplineTest, QuarterCircleHasItsArcLengthAndTurnsAlongIt) {
    // Two curves: a quarter circle of radius 10 (Bezier handles 0.5523 r), then a straight 5 m along x.
    Spline* spline = MakeSpline();
    const float k = 5.5228f;
    spline->AddNode(Node({0, 0, 0}, {0, 0, k}));
    spline->AddNode(Node({10, 0, 10}, {10 + k, 0, 10}));
    spline->AddNode(Node({15, 0, 10}, {16, 0, 10}));
    EXPECT_EQ(spline->curveCount(), 2);
    // A quarter of a circle of radius 10 is 5 pi, about 15.71, and the straight part adds 5.
    EXPECT_NEAR(spline->length(), Mathf::PI * 5 + 5, 0.02f);

    // Half of the arc is 45 degrees around the centre (10, 0, 0), which gives x 10 - 7.07 = 2.93
    // and z 7.07.
    const CurveSample half = spline->GetSampleAtDistance(Mathf::PI * 2.5f);
    EXPECT_EQ(half.curveIndex, 0);
    EXPECT_NEAR(half.location.x, 10 - 10 * std::sqrt(0.5f), 0.02f);
    EXPECT_NEAR(half.location.z, 10 * std::sqrt(0.5f), 0.02f);
    EXPECT_NEAR(Vector3::Angle(half.tangent, {1, 0, 1}), 0, 0.5f);
    const CurveSample straight = spline->GetSampleAtDistance(Mathf::PI * 5 + 2.5f);
    EXPECT_EQ(straight.curveIndex, 1);
    EXPECT_NEAR(straight.location.x, 12.5f, 0.02f);
    EXPECT_NEAR(Vector3::Angle(straight.tangent, Vector3::right()), 0, 0.1f);
}

TEST_F(SplineTest, ChangesNotifyTheNodeListAndTheCurvesTheyTouch) {
    Spline* spline = MakeSpline();
    int listChanges = 0;
    std::vector<int> curves;
    spline->onNodeListChanged.Add([&] { ++listChanges; });
    spline->onCurveChanged.Add([&](int curve) { curves.push_back(curve); });
    spline->AddNode(Node({0, 0, 0}, {0, 0, 1}));
    spline->AddNode(Node({0, 0, 5}, {0, 0, 6}));
    spline->AddNode(Node({0, 0, 10}, {0, 0, 11}));
    // Each added node counts as one list change, but the first node forms no curve yet, so only
    // curves 0 and 1 are reported.
    EXPECT_EQ(listChanges, 3);
    EXPECT_EQ(curves, (std::vector<int>{0, 1}));
    const float before = spline->length();

    curves.clear();
    // An inner node ends one curve and starts the next, so both are reported while the list itself
    // is unchanged. The chords grow from 5 to about 5.83 each.
    EXPECT_TRUE(spline->SetNode(1, Node({3, 0, 5}, {3, 0, 6})));
    EXPECT_EQ(curves, (std::vector<int>{0, 1}));
    EXPECT_EQ(listChanges, 3);
    EXPECT_GT(spline->length(), before); // the cached lengths follow the change

    curves.clear();
    // An index past the end is refused without a notification: the count below rises by one for
    // the two calls.
    EXPECT_FALSE(spline->RemoveNode(7));
    EXPECT_TRUE(spline->RemoveNode(2));
    EXPECT_EQ(listChanges, 4);
    EXPECT_EQ(spline->curveCount(), 1);
}

} // namespace
} // namespace Engine
