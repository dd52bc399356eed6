/*
 * Tests helper functions for numbers, vectors, scene trees and the navigation mesh. The number and
 * vector tests compare plain calls with fixed results and need no world, while the scene tests
 * build entities in a SpawningWorld. Much of the weight lies on edge cases: halves, inclusive
 * bounds, empty or null input, a parent without children, and places away from the mesh.
 */
#include "SpawningWorld.h"
#include "engine/math/Mathf.h"
#include "spawning/extentions/NavMeshExtensions.h"
#include "spawning/extentions/SceneExtensions.h"
#include "spawning/extentions/SimpleExtentions.h"
#include "spawning/extentions/TransformExtensions.h"
#include "spawning/extentions/Vector3Extentions.h"
#include "spawning/selectors/ITemplateSelecor.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Brindle::Extentions {
namespace {

using Engine::Entity;
using Engine::Vector2;
using Engine::Vector3;
namespace S = SimpleExtentions;
namespace V = Vector3Extentions;

// Some rows fix rules that are easy to get wrong. Halves go to the even neighbour, so 2.5 gives 2
// and 3.5 gives 4. The sign of 0 is 1, rounding -1.8 up gives -1, and LerpTo holds its fraction at
// 1, so 2 gives the end value 20.
TEST(SimpleExtentions, NumericTable) {
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    // The calls run while the table is built. Whole results are cast to float, so that one table
    // and one tolerance serve both kinds.
    const Case cases[] = {
        {"ToRad 180", S::ToRad(180), Engine::Mathf::PI},
        {"ToDeg pi/2", S::ToDeg(Engine::Mathf::PI / 2), 90},
        {"Sqr -3", S::Sqr(-3), 9},
        {"Sqrt 16", S::Sqrt(16), 4},
        {"Abs -2.5", S::Abs(-2.5f), 2.5f},
        {"Abs int -4", static_cast<float>(S::Abs(-4)), 4},
        {"CeilToInt 1.2", static_cast<float>(S::CeilToInt(1.2f)), 2},
        {"CeilToInt -1.8", static_cast<float>(S::CeilToInt(-1.8f)), -1},
        {"Round 2.5", S::Round(2.5f), 2},
        {"Round 3.5", S::Round(3.5f), 4},
        {"Round -2.5", S::Round(-2.5f), -2},
        {"RoundToInt 0.5", static_cast<float>(S::RoundToInt(0.5f)), 0},
        {"RoundToInt 1.5", static_cast<float>(S::RoundToInt(1.5f)), 2},
        {"Sign 0", S::Sign(0.0f), 1},
        {"Sign -0.1", S::Sign(-0.1f), -1},
        {"Sign int -7", static_cast<float>(S::Sign(-7)), -1},
        {"Pow 2^10", S::Pow(2, 10), 1024},
        {"Clamp 5 in 0..3", S::Clamp(5.0f, 0.0f, 3.0f), 3},
        {"Clamp int -1 in 0..3", static_cast<float>(S::Clamp(-1, 0, 3)), 0},
        {"Clamp01 1.5", S::Clamp01(1.5f), 1},
        {"LerpTo 10->20 at 0.25", S::LerpTo(10, 20, 0.25f), 12.5f},
        {"LerpTo clamps t", S::LerpTo(10, 20, 2), 20},
        {"LerpAsTime 0.5 of 4..8", S::LerpAsTime(0.5f, 4, 8), 6},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.expected, 1e-5f) << c.what;

    // The smallest int has no positive counterpart: 2147483648 is one more than an int can hold.
    // The result has to stop at the largest int instead of overflowing.
    EXPECT_EQ(S::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());

    // Both bounds inclusive.
    EXPECT_TRUE(S::InRange(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(S::InRange(2, 1, 2));
    EXPECT_FALSE(S::InRange(2.01f, 1.0f, 2.0f));
    EXPECT_FALSE(S::InRange(0, 1, 2));
    const std::vector<int> three{1, 2, 3};
    // Three elements have the indices 0 to 2. Unlike the upper bounds above, the length itself is
    // already outside.
    EXPECT_TRUE(S::InRangeIndex(three, 0));
    EXPECT_TRUE(S::InRangeIndex(three, 2));
    EXPECT_FALSE(S::InRangeIndex(three, 3));
    EXPECT_FALSE(S::InRangeIndex(three, -1));
    // 1 + 1e-7 rounds to the very next float above 1, which still has to count as equal.
    EXPECT_TRUE(S::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(S::Approximately(1.0f, 1.001f));

    const std::vector<int> empty;
    // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
    EXPECT_TRUE(S::IsNullOrEmpty<int>(nullptr));
    EXPECT_TRUE(S::IsNullOrEmpty(&empty));
    EXPECT_FALSE(S::IsNullOrEmpty(&three));
    // With nothing to choose from, the result has to test as false instead of holding some
    // element.
    EXPECT_FALSE(S::GetRandom(empty));
}

TEST(Vector3Extentions, ComponentsPlanesAnglesAndPaths) {
    // Three different sizes and one negative sign, so that a mixed-up axis or a lost sign shows in
    // the results.
    const Vector3 v{1, -2, 3};
    EXPECT_EQ(V::With_x(v, 9), Vector3(9, -2, 3));
    EXPECT_EQ(V::With_y(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(V::With_z(v, 9), Vector3(1, -2, 9));
    EXPECT_EQ(V::Add_x(v, 1), Vector3(2, -2, 3));
    EXPECT_EQ(V::Add_y(v, 1), Vector3(1, -1, 3));
    EXPECT_EQ(V::Add_z(v, 1), Vector3(1, -2, 4));
    // Keeps x and y and drops z; it does not take the ground plane x and z.
    EXPECT_EQ(V::To2(v), Vector2(1, -2));
    EXPECT_EQ(V::ToPlaneX(v), Vector3(0, -2, 3));
    EXPECT_EQ(V::ToPlaneY(v), Vector3(1, 0, 3));
    EXPECT_EQ(V::ToPlaneZ(v), Vector3(1, -2, 0));
    EXPECT_EQ(V::Abs(v), Vector3(1, 2, 3));
    EXPECT_NEAR(V::Angle(Vector3::forward(), Vector3::right()), 90, 1e-3f);
    EXPECT_NEAR(V::Angle(Vector2(1, 0), Vector2(-1, 0)), 180, 1e-3f);
    // Along up only the y part remains, and the next line gives the rest; the two results add up
    // to v.
    EXPECT_EQ(V::Project(v, Vector3::up()), Vector3(0, -2, 0));
    EXPECT_EQ(V::ProjectOnPlane(v, Vector3::up()), Vector3(1, 0, 3));
    // The segments measure 5 and 2, together 7. A single point has no segment and gives 0.
    EXPECT_FLOAT_EQ(V::GetLength({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7);
    EXPECT_FLOAT_EQ(V::GetLength({{1, 1, 1}}), 0);
}

// Both a component and an ITemplateSelecor, so that the interface lookups have something to find.
// Its null result does not matter, as the tests below are about finding it.
struct Selector final : Engine::Component, ITemplateSelecor {
    Entity* Get() override { return nullptr; }
};

class SceneExtentionsTest : public Testing::SpawningWorld {};

TEST_F(SceneExtentionsTest, CenterOnChildrenKeepsTheChildrenInPlace) {
    Entity* parent = Entity::Create("Group");
    parent->transform().SetPosition({5, 5, 5});
    TransformExtensions::CenterOnChildred(parent->transform()); // no children: unchanged, no NaN
    EXPECT_EQ(parent->transform().position(), Vector3(5, 5, 5));

    Entity* a = Entity::Create("A", parent);
    Entity* b = Entity::Create("B", parent);
    Entity::Create("Grandchild", b)->transform().SetPosition({100, 100, 100}); // not a direct child
    a->transform().SetPosition({0, 0, 0});
    b->transform().SetPosition({4, 2, 0});
    TransformExtensions::CenterOnChildred(parent->transform());
    // The midpoint of A and B, (0 + 4) / 2 and (0 + 2) / 2. Moving a parent carries its children
    // along, so their world positions have to be put back, which the next two lines check.
    EXPECT_EQ(parent->transform().position(), Vector3(2, 1, 0));
    EXPECT_EQ(a->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(b->transform().position(), Vector3(4, 2, 0));
}

TEST_F(SceneExtentionsTest, ChildrenLookupsAndInterfaces) {
    Entity* root = Entity::Create("Root");
    Entity* a = Entity::Create("A", root);
    Entity* a1 = Entity::Create("A1", a);
    Entity* b = Entity::Create("B", root);
    // Depth first: A1 follows its parent A and comes before B. GetChilds below lists the direct
    // children alone.
    EXPECT_EQ(SceneExtensions::GetAllChilds(*root), (std::vector<Entity*>{a, a1, b}));
    EXPECT_EQ(SceneExtensions::GetAllChilds(root->transform()).size(), 3u);
    EXPECT_EQ(SceneExtensions::GetChilds(root->transform()),
              (std::vector<Engine::Transform*>{&a->transform(), &b->transform()}));

    auto* selector = b->AddComponent<Selector>();
    // The lookup starts from an entity or from a component; an entity without the interface and a
    // null both give null.
    EXPECT_EQ(SceneExtensions::GetInerfaceType<ITemplateSelecor>(b), selector);
    EXPECT_EQ(SceneExtensions::GetInerfaceType<ITemplateSelecor>(selector), selector);
    EXPECT_EQ(SceneExtensions::GetInerfaceType<ITemplateSelecor>(a), nullptr);
    EXPECT_EQ(SceneExtensions::GetInerfaceType<ITemplateSelecor>(nullptr), nullptr);
    // B already has a Selector, so the same one has to come back and not a second.
    EXPECT_EQ(&SceneExtensions::GetOrAddComponent<Selector>(b->transform()), selector);
    EXPECT_NE(&SceneExtensions::GetOrAddComponent<Selector>(*a), nullptr);

    SceneExtensions::ReNameWithID(*a, " ");
    // The blank passed in leaves no trace in the name: the id follows the "A" directly.
    EXPECT_EQ(a->name(), "A" + std::to_string(a->instanceId()));
    EXPECT_EQ(SceneExtensions::FindNearWith({&a1->transform(), &b->transform()}, &root->transform()),
              &a1->transform()); // all at the origin: the first of equals
    EXPECT_EQ(SceneExtensions::FindNearWith({}, &root->transform()), nullptr);
}

TEST_F(SceneExtentionsTest, NavigationMeshHelpers) {
    BuildGround(40);
    // The points are random, so many draws are checked against the ring from 5 to 10. With the
    // slack of 0.5, flat distances from 4.5 to 10.5 pass.
    for (int i = 0; i < 100; ++i) {
        const auto point = NavMeshExtensions::GetRandomOnNavMesh({0, 0, 0}, 5, 10, -1);
        // Has to stop the test on a missing point, because the next lines dereference it.
        ASSERT_TRUE(point);
        EXPECT_GE(FlatDistance(*point, {0, 0, 0}), 5 - 0.5f);
        EXPECT_LE(FlatDistance(*point, {0, 0, 0}), 10 + 0.5f);
    }
    EXPECT_FALSE(NavMeshExtensions::GetRandomOnNavMesh({500, 0, 500}, 5, 10, -1)); // never the origin

    Entity* lost = Entity::Create("Lost");
    // Starts 30 above the ground. The call has to bring it down to about y = 0 and also leave a
    // message in the log.
    lost->transform().SetPosition({0, 30, 0});
    TransformExtensions::ToNavMesh(lost->transform());
    EXPECT_NEAR(lost->transform().position().y, 0, 0.3f);
    EXPECT_TRUE(log().Contains("ToNavMesh"));
}

} // namespace
} // namespace Brindle::Extentions
