#include "engine/core/Transform.h"

#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class TransformTest : public RuntimeFixture {};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Entity* parent = Entity::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    Entity* child = Entity::Create("child", parent);
    child->transform().SetLocalPosition({0, 0, 1});
    // Turning 90 degrees about y takes forward to right; scale 2 doubles the offset.
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    child->transform().SetPosition({10, 5, 0});
    ExpectNear(child->transform().localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
    Entity* a = Entity::Create("a");
    a->transform().SetPosition({5, 0, 0});
    Entity* b = Entity::Create("b");
    b->transform().SetPosition({1, 2, 3});
    b->SetParent(a, true);
    ExpectNear(b->transform().position(), {1, 2, 3});
    ExpectNear(b->transform().localPosition(), {-4, 2, 3});
    Entity* c = Entity::Create("c");
    c->transform().SetLocalPosition({1, 0, 0});
    c->SetParent(a, false);
    ExpectNear(c->transform().position(), {6, 0, 0});
    EXPECT_EQ(c->transform().GetSiblingIndex(), 1);
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(&a->childAt(0), c);
    a->SetParent(c); // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log().Contains("cannot become a child"));
}

TEST_F(TransformTest, LookAtAndRotateInSelfOrWorldSpace) {
    Entity* e = Entity::Create("e");
    e->transform().LookAt(Vector3{0, 0, -5});
    ExpectNear(e->transform().forward(), {0, 0, -1});
    e->transform().SetRotation(Quaternion::identity());
    e->transform().Rotate({0, 90, 0});
    ExpectNear(e->transform().forward(), {1, 0, 0});
    e->transform().Rotate({90, 0, 0}, Space::World);
    // Turning about world x takes the right-pointing forward... nowhere: it lies on the axis.
    ExpectNear(e->transform().forward(), {1, 0, 0});
    ExpectNear(e->transform().up(), {0, 0, 1});
}

} // namespace
