/*
 * Tests overlap and ray queries against the physics world, first with small scenes whose answers
 * can be worked out by hand. They pin down layer masks, trigger handling, distances, and which
 * changes need a step before queries see them. Two randomized tests then fill a world with many
 * colliders and compare each world query with a plain loop over all colliders: bounds for
 * overlaps, and Collider::Raycast for rays. Both change the scene between rounds and step before
 * asking again.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "support/RuntimeFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace Engine {
namespace {

// Three spheres of radius 0.5 on the x axis at 0, 3 and 6 on layers 0, 8 and 9; the one on layer 9 is a
// trigger.
class PhysicsQueries : public Testing::RuntimeFixture {
protected:
    // The closing step puts the spheres into the physics world, so that each test can query at
    // once.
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

    // Sorts the names so that comparisons do not depend on the order in which a query returns its
    // colliders.
    static std::vector<std::string> Names(std::vector<Collider*> colliders) {
        std::vector<std::string> names;
        for (Collider* c : colliders)
            names.push_back(c->entity().name());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Index i holds the sphere named "S" followed by i, at x 3 * i.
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
    // All queries are centred at x -1. The surface of S0 is 0.5 away and that of S1 3.5, so radius
    // 0.4 finds nothing and 1.5 finds S0 alone, while 10 covers all three. A mask of 0 allows no
    // layer.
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
    // The next call names no trigger choice and so follows this global setting. Its sphere is
    // centred on the trigger S2, which only the setting can hide.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({6, 0, 0}, 0.5f)), Names_{});
}

TEST_F(PhysicsQueries, RaycastFindsTheNearestAllowedColliderWithinDistance) {
    RaycastHit hit;
    // From x -5 to the near side of S0 at -0.5 is 4.5.
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), spheres[0]);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    // The mask ~1 clears the bit of layer 0, so the ray passes S0 and meets S1.
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, Mathf::Infinity, ~1));
    EXPECT_EQ(hit.collider.get(), spheres[1]);
    // With only bit 9 set, both nearer spheres are passed over and the trigger behind them is the
    // hit.
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, Mathf::Infinity, 1 << 9,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider.get(), spheres[2]);
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, Mathf::Infinity, 1 << 9,
                                  QueryTriggerInteraction::Ignore));
    // Too short for the 4.5 m to the first sphere. The call after it points away from all of them.
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 3.9f));
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {-1, 0, 0}));

    const auto all = Physics::RaycastAll(Ray({-5, 0, 0}, {1, 0, 0}), 100, Physics::AllLayers,
                                         QueryTriggerInteraction::Collide);
    ASSERT_EQ(all.size(), 3u);
    // Hits are expected from near to far, with the trigger last.
    EXPECT_EQ(all[0].collider.get(), spheres[0]);
    EXPECT_EQ(all[2].collider.get(), spheres[2]);
}

TEST_F(PhysicsQueries, IgnoreRaycastLayerIsSkippedByDefault) {
    // No step follows: the layer is looked at when the query runs, and the default mask leaves
    // this one out.
    spheres[0]->entity().SetLayer(Physics::IgnoreRaycastLayer);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), spheres[1]);
}

TEST_F(PhysicsQueries, ColliderRaycastSeesOnlyThatCollider) {
    RaycastHit hit;
    EXPECT_TRUE(spheres[1]->Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit, 100));
    EXPECT_EQ(hit.collider.get(), spheres[1]);
    // S0 stands in the way but is not asked. The near side of S1 is at x 2.5, which is 7.5 from
    // the origin of the ray; a limit of 6.5 falls short.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_FALSE(spheres[1]->Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit, 6.5f));
    // Takes effect for the collider's own raycast at once, without a step.
    spheres[1]->SetEnabled(false);
    EXPECT_FALSE(spheres[1]->Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit, 100));
}

TEST_F(PhysicsQueries, QueriesFollowMovedAndResizedCollidersAfterTheStep) {
    // Neither the move nor the new radius is visible to queries until the step, so the first
    // overlap still finds the sphere at its old place.
    spheres[0]->transform().SetPosition({0, 10, 0});
    spheres[0]->SetRadius(2);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f)),
              std::vector<std::string>{"S0"}); // not yet stepped
    Step();
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());
    // The centre is at y 10 and the top at 12, so this point is inside only if both the position
    // and the radius have arrived.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 11.9f, 0}, 0.05f)), std::vector<std::string>{"S0"});
    // Unlike a move, destruction removes the collider from queries without a step.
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
    // The cases build on one another: each starts from the pose the one before has left.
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
             // The parent's y scale of 3 stretches the child's local offset of 1 to 3.
             parent->transform().SetLocalScale({1, 3, 1});
         },
         {10, 3, 0}},
        {"parent turned",
         [&] {
             // A quarter turn about z swings the 3 m offset from up to -x, so the child ends at x
             // 10 - 3 = 7.
             parent->transform().SetLocalEulerAngles({0, 0, 90});
         },
         {7, 0, 0}},
        {"moved to another parent, local pose kept", [&] { child->SetParent(other, false); }, {0, 1, 20}},
        {"grandparent moved", [&] { other->SetParent(parent, false); }, {7, 0, 20}},
    };
    // In the last two cases the child first hangs under the entity at z 20, giving (0, 1, 20).
    // That entity then joins the scaled and turned parent with its local pose kept, which takes
    // the child to (10 - 3, 0, 20).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.move();
        Step();
        EXPECT_EQ(Names(Physics::OverlapSphere(c.expected, 0.1f)), std::vector<std::string>{"Child"});
    }
}

class CrowdQueries : public Testing::RuntimeFixture {};

TEST_F(CrowdQueries, RaysFindWhatTestingEachColliderAloneFinds) {
    // A crowd of every shape, some large, some wider than any ray, many sitting on 4 m boundaries, some
    // carried by others; moved, resized, switched off and destroyed between steps. Every ray, short or
    // long, must answer as testing each live collider on its own does, with the same filters; overlaps
    // must see every collider where it is now.
    std::minstd_rand random(5);
    const auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    // Two draws in three are spread evenly. The third is a multiple of 4 from -24 to 24, exact or
    // 1 mm to either side. The cast to int comes before the subtraction because the generator's
    // values are unsigned and would wrap below zero.
    const auto spot = [&] {
        if (random() % 3 != 0) return uniform(-24, 24);
        const float edges[] = {0.0f, 1e-3f, -1e-3f};
        return 4.0f * static_cast<float>(static_cast<int>(random() % 13) - 6) + edges[random() % 3];
    };
    std::vector<Collider*> colliders;
    for (int i = 0; i < 80; ++i) {
        // Every sixth entity, from the one with index 5 on, hangs under an earlier one, so the
        // list is never empty when a parent is picked.
        Entity* parent = i % 6 == 5 ? &colliders[random() % colliders.size()]->entity() : nullptr;
        Entity* e = Entity::Create("C" + std::to_string(i), parent);
        e->SetLayer(i % 3 == 0 ? 8 : 0);
        e->transform().SetPosition({spot(), uniform(-3, 3), spot()});
        e->transform().SetRotation(Quaternion::Euler(uniform(0, 360), uniform(0, 360), uniform(0, 360)));
        Collider* c = nullptr;
        // Remainders 0 and 1 give spheres and capsules, and the other two give boxes.
        switch (i % 4) {
        case 0:
            c = e->AddComponent<SphereCollider>();
            static_cast<SphereCollider*>(c)->SetRadius(uniform(0.2f, 1.5f));
            break;
        case 1:
            c = e->AddComponent<CapsuleCollider>();
            static_cast<CapsuleCollider*>(c)->SetRadius(uniform(0.2f, 0.6f));
            static_cast<CapsuleCollider*>(c)->SetHeight(uniform(1.0f, 3.0f));
            break;
        default: {
            auto* box = e->AddComponent<BoxCollider>();
            // Five of the 80 get a side of 20 m and three a side of 60 m. Their indexes all fall
            // to the box branch, for instance 18 and 39.
            const float side = i % 16 == 2 ? 20.0f : i % 32 == 7 ? 60.0f : uniform(0.2f, 3.0f);
            box->SetSize({side, uniform(0.1f, 1.0f), side * uniform(0.5f, 1.0f)});
            c = box;
        }
        }
        c->SetIsTrigger(i % 5 == 0);
        colliders.push_back(c);
    }
    // The world is asked directly because the rays below also pass a transform to leave out.
    PhysicsWorld& world = Runtime::Current().System<PhysicsWorld>();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Brings the changes made at the end of the previous round into the world before it is
        // queried.
        Step();
        // Overlaps, small and crowd-wide: a collider whose bounds lie inside the sphere is found, one whose
        // bounds are clear of the sphere's box is not.
        for (int q = 0; q < 40; ++q) {
            const Vector3 center(spot(), uniform(-2, 2), spot());
            const float radius = q % 2 ? 1.5f : 25.0f;
            const auto found =
                Physics::OverlapSphere(center, radius, Physics::AllLayers, QueryTriggerInteraction::Collide);
            for (Collider* c : colliders) {
                if (!c->isActiveAndEnabled()) continue;
                const Bounds b = c->bounds();
                // For each axis, the distance from the centre to the farther face, so its length
                // is the distance to the farthest corner of the bounds. Below the radius, the
                // whole collider is inside the sphere.
                const Vector3 far = Vector3::Max(center - b.min(), b.max() - center);
                const Vector3 lo = center - Vector3::one() * radius, hi = center + Vector3::one() * radius;
                const bool inside = far.magnitude() < radius;
                // Separated on at least one axis. Bounds that are neither inside nor clear get no
                // expectation, because boxes can overlap while the shapes themselves do not touch.
                const bool clear = b.max().x < lo.x || b.min().x > hi.x || b.max().y < lo.y ||
                                   b.min().y > hi.y || b.max().z < lo.z || b.min().z > hi.z;
                const bool met = std::find(found.begin(), found.end(), c) != found.end();
                SCOPED_TRACE(testing::Message() << c->entity().name() << " radius " << radius);
                EXPECT_FALSE(inside && !met) << "inside the sphere, not found";
                EXPECT_FALSE(clear && met) << "clear of the sphere, found";
            }
        }
        for (int r = 0; r < 300; ++r) {
            const Vector3 origin(spot(), uniform(-2, 6), spot());
            Vector3 direction = Vector3::down();
            // Two rays in three go straight down and one in a random direction. Every tenth is
            // replaced by a long, nearly level ray.
            float length = uniform(0.5f, 12.0f);
            if (r % 3 == 1) direction = Vector3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)).normalized();
            if (r % 10 == 9) {
                direction = Vector3(uniform(-1, 1), uniform(-0.1f, 0.1f), uniform(-1, 1)).normalized();
                length = 150; // across the whole crowd
            }
            const Ray ray(origin, direction);
            const int masks[] = {Physics::AllLayers, 1 << 8, ~(1 << 8)};
            const int mask = masks[r % 3];
            const auto triggers = r % 2 ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
            // One ray in four leaves out a random entity together with its children.
            const Transform* ignored =
                r % 4 == 3 ? &colliders[random() % colliders.size()]->transform() : nullptr;

            // The reference answer: each collider is filtered by hand and tested alone, without
            // the world's own search.
            Collider* nearest = nullptr;
            float best = Mathf::Infinity, runnerUp = Mathf::Infinity;
            std::vector<std::string> all;
            for (Collider* c : colliders) {
                if (!c->isActiveAndEnabled() || !((mask >> c->entity().layer()) & 1) ||
                    (c->isTrigger() && triggers == QueryTriggerInteraction::Ignore))
                    continue;
                RaycastHit alone;
                if (!c->Raycast(ray, alone, length)) continue;
                // Recorded before the ignored transform is considered, since the RaycastAll call
                // below is not given one.
                all.push_back(c->entity().name());
                if (ignored && c->transform().IsChildOf(*ignored)) continue;
                // Must run before best changes, as it keeps the old best as runner-up. For
                // distances 5, 3 and 4 the runner-up goes from infinity to 5 to 4, while best ends
                // at 3.
                runnerUp = std::min(runnerUp, std::max(best, alone.distance));
                if (alone.distance < best) best = alone.distance, nearest = c;
            }
            SCOPED_TRACE(testing::Message() << "ray " << r << " from " << origin.x << "," << origin.y << ","
                                            << origin.z << " length " << length);
            RaycastHit hit;
            // Stops the test on a mismatch, because the contents of the hit mean something only if
            // both sides agree that there is one.
            ASSERT_EQ(world.Raycast(ray, hit, length, mask, triggers, ignored), nearest != nullptr);
            if (nearest) {
                EXPECT_NEAR(hit.distance, best, 1e-4f);
                // With two surfaces at nearly the same distance either may be reported, so the
                // collider is compared only when the gap is clear.
                if (runnerUp - best > 1e-4f) {
                    EXPECT_EQ(hit.collider.get(), nearest);
                }
            }
            std::vector<std::string> found;
            for (const RaycastHit& h : Physics::RaycastAll(ray, length, mask, triggers))
                found.push_back(h.collider->entity().name());
            // The reference list is in creation order and the found one is not, so both are sorted
            // before they are compared.
            std::sort(found.begin(), found.end());
            std::sort(all.begin(), all.end());
            EXPECT_EQ(found, all);
        }
        // Between steps: small moves, jumps across the crowd, new sizes, colliders switched off and on,
        // some destroyed.
        for (size_t i = 0; i < colliders.size(); ++i) {
            Transform& t = colliders[i]->transform();
            // Rolls 4 and 5 leave the collider as it is, and roll 2 changes spheres only, so part
            // of the crowd stays untouched in a round.
            switch (random() % 6) {
            case 0:
                t.SetPosition(t.position() + Vector3(uniform(-0.5f, 0.5f), 0, uniform(-0.5f, 0.5f)));
                break;
            case 1:
                t.SetPosition({spot(), uniform(-3, 3), spot()});
                break;
            case 2:
                if (auto* sphere = dynamic_cast<SphereCollider*>(colliders[i]))
                    sphere->SetRadius(uniform(0.2f, 2.0f));
                break;
            case 3:
                colliders[i]->SetEnabled(!colliders[i]->enabled());
                break;
            default:
                break;
            }
        }
        for (int k = 0; k < 3; ++k) {
            const size_t i = random() % colliders.size();
            // Entities with children are spared, so that no other entry of the list can lose its
            // entity along with a parent.
            if (!colliders[i]->entity().transform().childCount()) {
                DestroyImmediate(&colliders[i]->entity());
                // The pointer is dead now and must leave the list before the next round uses it.
                // At most 12 of the 80 go in the whole test, so the list never runs empty.
                colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

TEST_F(CrowdQueries, GroundRaysCastInTurnSeeWhatComesUnderThem) {
    // Characters cast down for the ground one after another in the order they were made, each past its own
    // collider, the way a herd follows the ground; most stand alone in their part of the world. Between
    // steps they walk, some onto another's spot, and loose boxes land under them and leave. Every ray must
    // answer as testing each other collider on its own does.
    std::minstd_rand random(8);
    const auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    Entity* floor = Entity::Create("Floor");
    // With a thickness of 1 the top face lies at y 0, where the characters stand.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    std::vector<Collider*> characters, boxes, all;
    for (int i = 0; i < 40; ++i) {
        Entity* e = Entity::Create("C" + std::to_string(i));
        e->transform().SetPosition({uniform(-120, 120), 0, uniform(-120, 120)});
        auto* body = e->AddComponent<SphereCollider>();
        body->SetRadius(0.4f);
        // Spans y 0.1 to 0.9 above the feet. A ray cast down from y 1 would meet the character's
        // own sphere first if it were not left out.
        body->SetCenter({0, 0.5f, 0});
        characters.push_back(body);
    }
    for (int i = 0; i < 8; ++i) {
        Entity* e = Entity::Create("B" + std::to_string(i));
        // Half of the height of 0.3, so the box rests on the floor and its top is 0.7 below the
        // origin of a ray.
        e->transform().SetPosition({uniform(-120, 120), 0.15f, uniform(-120, 120)});
        e->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        boxes.push_back(e->GetComponent<BoxCollider>());
    }
    all = characters;
    all.insert(all.end(), boxes.begin(), boxes.end());
    // The floor goes in last: all.back() stands for it when hits are counted.
    all.push_back(floor->GetComponent<BoxCollider>());
    PhysicsWorld& world = Runtime::Current().System<PhysicsWorld>();
    int onSomethingElse = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Step();
        for (Collider* self : characters) {
            const Ray ray(self->transform().position() + Vector3::up(), Vector3::down());
            float best = Mathf::Infinity, runnerUp = Mathf::Infinity;
            Collider* nearest = nullptr;
            for (Collider* c : all) {
                RaycastHit alone;
                // The reference skips the character by its pointer, while the world is given its
                // transform to skip.
                if (c == self || !c->Raycast(ray, alone, 3)) continue;
                runnerUp = std::min(runnerUp, std::max(best, alone.distance));
                if (alone.distance < best) best = alone.distance, nearest = c;
            }
            SCOPED_TRACE(self->entity().name());
            RaycastHit hit;
            ASSERT_EQ(world.Raycast(ray, hit, 3, Physics::AllLayers, QueryTriggerInteraction::Ignore,
                                    &self->transform()),
                      nearest != nullptr);
            if (!nearest) continue;
            EXPECT_NEAR(hit.distance, best, 1e-4f);
            // Exact ties do occur here: two boxes sent under the same character have their tops at
            // the same height.
            if (runnerUp - best > 1e-4f) {
                EXPECT_EQ(hit.collider.get(), nearest);
            }
            // Adds 1 for each ray whose nearest hit is not the floor.
            onSomethingElse += nearest != all.back();
        }
        for (Collider* c : characters) {
            Transform& t = c->transform();
            // One in eight jumps next to a randomly picked character, three in eight walk up to
            // 1.5 m along each axis, and the rest stand still.
            const unsigned roll = random() % 8;
            if (roll == 0) // onto another's spot, a little off it
                t.SetPosition(characters[random() % characters.size()]->transform().position() +
                              Vector3(uniform(-0.3f, 0.3f), 0, uniform(-0.3f, 0.3f)));
            else if (roll < 4)
                t.SetPosition(t.position() + Vector3(uniform(-1.5f, 1.5f), 0, uniform(-1.5f, 1.5f)));
        }
        for (Collider* b : boxes) {
            // Under a character's ray, or away again.
            const Vector3 under = characters[random() % characters.size()]->transform().position();
            b->transform().SetPosition(random() % 3 == 0
                                           ? Vector3(uniform(-120, 120), 0.15f, uniform(-120, 120))
                                           : Vector3(under.x, 0.15f, under.z));
        }
    }
    // The rays met boxes and other characters, not only the floor.
    EXPECT_GT(onSomethingElse, 40);
}

} // namespace
} // namespace Engine
