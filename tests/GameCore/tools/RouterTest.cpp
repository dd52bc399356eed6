/*
 * Exercises routing of an action to a component found by interface, either directly on an entity
 * or on whatever a ray hits. The action runs only when a component is found, and the return value
 * tells whether it did. The raycast fixture puts the body on a root and the collider on its child,
 * which separates a lookup on the hit entity from a lookup on its root.
 */
#include "GameCore/tools/Router.h"

#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace GameCore;

namespace {

// Not a Component itself, so the router has to find it through a component class that also
// implements it.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void Hit() = 0;
};

class Body : public Component, public IDamagable {
public:
    void Hit() override { ++hits; }
    int hits = 0;
};

class RouterTest : public Testing::RuntimeFixture {};

TEST_F(RouterTest, RouteComponentFindsAnInterfaceAndCallsTheActionOnce) {
    Entity* animal = Entity::Create("Animal");
    Body* body = animal->AddComponent<Body>();
    Entity* rock = Entity::Create("Rock");

    int calls = 0;
    auto hit = [&](IDamagable* target) { ++calls, target->Hit(); };
    EXPECT_TRUE(Router::RouteComponent<IDamagable>(hit, animal));
    EXPECT_EQ(body->hits, 1);
    EXPECT_FALSE(Router::RouteComponent<IDamagable>(hit, rock));
    // A null entity counts as not found: false is returned and the action is not called.
    EXPECT_FALSE(Router::RouteComponent<IDamagable>(hit, nullptr));
    EXPECT_EQ(calls, 1);
}

// A body on the root and a collider on its child at x = 5.
class RouterRaycastTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* root = Entity::Create("Wolf");
        body = root->AddComponent<Body>();
        Entity* hitbox = Entity::Create("Hitbox", root);
        hitbox->transform().SetPosition({5, 0, 0});
        hitbox->AddComponent<SphereCollider>();
        Step();
    }
    Body* body = nullptr;
};

TEST_F(RouterRaycastTest, RouteRaycastLooksOnTheHitEntityAndInRootOnItsRoot) {
    // A negative start value cannot be mistaken for a measured distance if the action never runs.
    float distance = -1;
    auto onHit = [&](IDamagable* target, const RaycastHit& hit) { target->Hit(), distance = hit.distance; };

    // The ray hits Hitbox, which has no Body, so the plain lookup fails; the InRoot variant goes
    // up to Wolf and finds it there.
    EXPECT_FALSE(Router::RouteRaycast<IDamagable>(onHit, {0, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(Router::RouteRaycastInRoot<IDamagable>(onHit, {0, 0, 0}, {1, 0, 0}));
    EXPECT_EQ(body->hits, 1);
    // The sphere's centre is at x = 5 and its surface is met 0.5 earlier, at 4.5.
    EXPECT_NEAR(distance, 4.5f, 1e-4f);

    // A collider on the entity itself is found by both.
    Entity& root = body->entity();
    root.AddComponent<BoxCollider>();
    // Moving the root takes the hitbox along to (5, 0, 10), clear of the new ray, which runs along
    // z from z = 5 and meets the box.
    root.transform().SetPosition({0, 0, 10});
    Step();
    EXPECT_TRUE(Router::RouteRaycast<IDamagable>(onHit, {0, 0, 5}, {0, 0, 1}));
    EXPECT_EQ(body->hits, 2);
}

TEST_F(RouterRaycastTest, RaycastThatHitsNothingReturnsFalse) {
    int calls = 0;
    auto onHit = [&](IDamagable*, const RaycastHit&) { ++calls; };
    // The only collider lies on the +x side, so rays towards -x and +y both miss.
    EXPECT_FALSE(Router::RouteRaycast<IDamagable>(onHit, {0, 0, 0}, {-1, 0, 0}));
    EXPECT_FALSE(Router::RouteRaycastInRoot<IDamagable>(onHit, {0, 0, 0}, {0, 1, 0}));
    EXPECT_EQ(calls, 0);
}

} // namespace
