#include "engine/physics/Physics.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/RuntimeFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// Three spheres of radius 0.5 on the x axis at 0, 3 and 6 on layers 0, 8 and 9; the one on layer 9 is a
// trigger.
class PhysicsQueries : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        const int layers[] = {0, 8, 9};
        for (int i = 0; i < 3; ++i) {
            Entity* e = Entity::Create("S" + std::to_string(i));
            e->SetLayer(layers[i]);
            e->transform().SetPosition({3.0f * static_cast<float>(i), 0, 0});
            auto* c = e->AddComponent<SphereCollider>();
            c->SetIsTrigger(i == 2);
            spheres.push_back(c);
        }
        Step();
    }

    static std::vector<std::string> Names(std::vector<Collider*> colliders) {
        std::vector<std::string> names;
        for (Collider* c : colliders)
            names.push_back(c->entity().name());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<SphereCollider*> spheres;
};

TEST_F(PhysicsQueries, OverlapSphereRespectsLayerMaskAndTriggerChoice) {
    using Names_ = std::vector<std::string>;
    struct Case {
        float radius;
        int mask;
        QueryTriggerInteraction triggers;
        Names_ expected;
    };
    const Case cases[] = {
        {0.4f, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, {}},
        {1.5f, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, {"S0"}},
        {10, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, {"S0", "S1", "S2"}},
        {10, Physics::AllLayers, QueryTriggerInteraction::Ignore, {"S0", "S1"}},
        {10, 1 << 8, QueryTriggerInteraction::Collide, {"S1"}},
        {10, (1 << 8) | (1 << 9), QueryTriggerInteraction::Collide, {"S1", "S2"}},
        {10, 0, QueryTriggerInteraction::Collide, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " mask " << c.mask);
        EXPECT_EQ(Names(Physics::OverlapSphere({-1, 0, 0}, c.radius, c.mask, c.triggers)), c.expected);
    }
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({6, 0, 0}, 0.5f)), Names_{});
}

TEST_F(PhysicsQueries, RaycastFindsTheNearestAllowedColliderWithinDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), spheres[0]);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, Mathf::Infinity, ~1));
    EXPECT_EQ(hit.collider.get(), spheres[1]);
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, Mathf::Infinity, 1 << 9,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider.get(), spheres[2]);
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, Mathf::Infinity, 1 << 9,
                                  QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 3.9f));
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {-1, 0, 0}));

    const auto all = Physics::RaycastAll(Ray({-5, 0, 0}, {1, 0, 0}), 100, Physics::AllLayers,
                                         QueryTriggerInteraction::Collide);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider.get(), spheres[0]);
    EXPECT_EQ(all[2].collider.get(), spheres[2]);
}

TEST_F(PhysicsQueries, IgnoreRaycastLayerIsSkippedByDefault) {
    spheres[0]->entity().SetLayer(Physics::IgnoreRaycastLayer);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), spheres[1]);
}

TEST_F(PhysicsQueries, ColliderRaycastSeesOnlyThatCollider) {
    RaycastHit hit;
    EXPECT_TRUE(spheres[1]->Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit, 100));
    EXPECT_EQ(hit.collider.get(), spheres[1]);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_FALSE(spheres[1]->Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit, 6.5f));
    spheres[1]->SetEnabled(false);
    EXPECT_FALSE(spheres[1]->Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit, 100));
}

TEST_F(PhysicsQueries, QueriesFollowMovedAndResizedCollidersAfterTheStep) {
    spheres[0]->transform().SetPosition({0, 10, 0});
    spheres[0]->SetRadius(2);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f)),
              std::vector<std::string>{"S0"}); // not yet stepped
    Step();
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 11.9f, 0}, 0.05f)), std::vector<std::string>{"S0"});
    DestroyImmediate(&spheres[0]->entity());
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 0.5f).empty());
}

TEST_F(PhysicsQueries, CollidersFollowEveryWayTheirWorldPoseChanges) {
    // Static colliders are only re-read when their pose may have changed: each way it can change must
    // reach the physics world. The child sits 1 m above its parent.
    Entity* parent = Entity::Create("Parent");
    Entity* child = Entity::Create("Child", parent);
    child->transform().SetLocalPosition({0, 1, 0});
    child->AddComponent<SphereCollider>()->SetRadius(0.25f);
    Entity* other = Entity::Create("Other");
    other->transform().SetPosition({0, 0, 20});
    Step();
    struct Case {
        const char* what;
        std::function<void()> move;
        Vector3 expected;
    } cases[] = {
        {"parent moved",
         [&] {
             parent->transform().SetPosition({10, 0, 0});
         },
         {10, 1, 0}},
        {"parent scaled",
         [&] {
             parent->transform().SetLocalScale({1, 3, 1});
         },
         {10, 3, 0}},
        {"parent turned",
         [&] {
             parent->transform().SetLocalEulerAngles({0, 0, 90});
         },
         {7, 0, 0}},
        {"moved to another parent, local pose kept", [&] { child->SetParent(other, false); }, {0, 1, 20}},
        {"grandparent moved", [&] { other->SetParent(parent, false); }, {7, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.move();
        Step();
        EXPECT_EQ(Names(Physics::OverlapSphere(c.expected, 0.1f)), std::vector<std::string>{"Child"});
    }
}

} // namespace
} // namespace Engine
