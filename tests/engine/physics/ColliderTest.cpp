/*
 * Tests what colliders report and how their changes reach the physics step. The trigger tests move
 * or alter a collider, step, and then read the recorders on both entities, which log each callback
 * as text. The live collider tests change a shape between two steps and probe points with tiny
 * overlap spheres. They also cover the bookkeeping when an earlier collider is removed and the
 * last takes its place. A falling ball checks solid contact at the end.
 */
#include "engine/physics/Collider.h"

#include "PhysicsRecorder.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/RuntimeFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace Engine {
namespace {

using Testing::PhysicsRecorder;
using Events = std::vector<std::string>;

// A static trigger zone at the origin and a kinematic body with a sphere that walks into it.
class TriggerFixture : public Testing::RuntimeFixture {
public:
    using RuntimeFixture::Step;

    // The zone gets no Rigidbody and so stays static. The walker starts 5 m away, with 5 - 1 - 0.5
    // = 3.5 m between the two surfaces, so no overlap exists until a test makes one.
    void SetUp() override {
        RuntimeFixture::SetUp();
        zone = Entity::Create("Zone");
        zoneCollider = zone->AddComponent<SphereCollider>();
        zoneCollider->SetRadius(1.0f);
        zoneCollider->SetIsTrigger(true);
        zoneRecorder = zone->AddComponent<PhysicsRecorder>();

        walker = Entity::Create("Walker");
        walker->transform().SetPosition({5, 0, 0});
        walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
        walker->AddComponent<SphereCollider>()->SetRadius(0.5f);
        walkerRecorder = walker->AddComponent<PhysicsRecorder>();
    }

    // Plain pointers, valid only while their entities live: once a test destroys the walker,
    // neither it nor its recorder may be used.
    Entity* zone = nullptr;
    SphereCollider* zoneCollider = nullptr;
    PhysicsRecorder* zoneRecorder = nullptr;
    Entity* walker = nullptr;
    PhysicsRecorder* walkerRecorder = nullptr;
};

TEST_F(TriggerFixture, BodyWalkingInAndOutReportsEnterThenExitToBothSides) {
    Step(2);
    EXPECT_TRUE(zoneRecorder->events.empty());

    // The radii add up to 1.5, so at 1.2 the spheres overlap, and at 3 further down they are apart
    // again.
    walker->transform().SetPosition({1.2f, 0, 0});
    Step();
    EXPECT_EQ(zoneRecorder->TakeEvents(), Events{"enter:Walker"});
    EXPECT_EQ(walkerRecorder->TakeEvents(), Events{"enter:Zone"});

    Step(3); // staying inside reports nothing more
    EXPECT_TRUE(zoneRecorder->events.empty());

    walker->transform().SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(zoneRecorder->TakeEvents(), Events{"exit:Walker"});
    EXPECT_EQ(walkerRecorder->TakeEvents(), Events{"exit:Zone"});
}

TEST_F(TriggerFixture, TriggerThatAppearsMovesOrGrowsOntoTheBodyReportsEnter) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing and get the
        // fixture as their argument.
        void (*act)(TriggerFixture&);
    };
    const Case cases[] = {
        {"grown", [](TriggerFixture& f) { f.zoneCollider->SetRadius(5.0f); }},
        {"moved",
         [](TriggerFixture& f) {
             f.zone->transform().SetPosition({5, 0, 0});
         }},
        {"enabled",
         [](TriggerFixture& f) {
             // Moved while switched off, so the zone never meets the walker by moving: enabling
             // alone must bring the overlap about.
             f.zoneCollider->SetEnabled(false);
             f.zone->transform().SetPosition({5, 0, 0});
             f.zoneCollider->SetEnabled(true);
         }},
        {"activated",
         [](TriggerFixture& f) {
             // The same with the whole entity switched off instead of only its collider.
             f.zone->SetActive(false);
             f.zone->transform().SetPosition({5, 0, 0});
             f.zone->SetActive(true);
         }},
        {"made a trigger",
         [](TriggerFixture& f) {
             f.zoneCollider->SetIsTrigger(false);
             // This step lets physics take the zone in as an ordinary collider, so that turning it
             // into a trigger is a real change.
             f.Step();
             f.zone->transform().SetPosition({5, 0, 0});
             f.zoneCollider->SetIsTrigger(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case: at the origin with radius 1 the zone lets go of the walker at
        // x 5.
        zone->transform().SetPosition({0, 0, 0});
        zoneCollider->SetRadius(1.0f);
        Step();
        // Drops the exit that the reset causes after an earlier case, so that just the enter of
        // this case is compared.
        zoneRecorder->events.clear();
        c.act(*this);
        Step();
        EXPECT_EQ(zoneRecorder->TakeEvents(), Events{"enter:Walker"});
    }
}

TEST_F(TriggerFixture, DeactivatingOrDestroyingEndsTheOverlapWithAnExitOnTheOtherSide) {
    walker->transform().SetPosition({0.5f, 0, 0});
    Step();
    ASSERT_EQ(zoneRecorder->TakeEvents(), Events{"enter:Walker"});
    walkerRecorder->events.clear();

    walker->SetActive(false); // delivered at once, while the leaving collider still exists
    EXPECT_EQ(zoneRecorder->TakeEvents(), Events{"exit:Walker"});
    // The side that leaves is not told; the exit goes to the one that stays.
    EXPECT_TRUE(walkerRecorder->events.empty());

    // The walker is still inside the zone, so coming back counts as a new overlap at the next
    // step.
    walker->SetActive(true);
    Step();
    EXPECT_EQ(zoneRecorder->TakeEvents(), Events{"enter:Walker"});

    // The exit must be there without a step, just as for deactivation.
    DestroyImmediate(walker);
    EXPECT_EQ(zoneRecorder->TakeEvents(), Events{"exit:Walker"});
    // Later steps must not report the ended overlap a second time.
    Step(2);
    EXPECT_TRUE(zoneRecorder->events.empty());
}

TEST_F(TriggerFixture, StaticCollidersDoNotTriggerEachOther) {
    Entity* wall = Entity::Create("Wall");
    // The box spans 1.5 m to each side of the origin and so encloses the whole zone, but neither
    // of the two has a Rigidbody.
    wall->AddComponent<BoxCollider>()->SetSize({3, 3, 3});
    Step(2);
    EXPECT_TRUE(zoneRecorder->events.empty());
}

TEST_F(TriggerFixture, CallbacksReachTheBodyEntityOfAChildCollider) {
    Entity* hand = Entity::Create("Hand", walker);
    // In the world the hand is at (5, 3, 0), the spot the coin takes below. It has no body of its
    // own, so its collider belongs to the walker's.
    hand->transform().SetLocalPosition({0, 3, 0});
    auto* handTrigger = hand->AddComponent<SphereCollider>();
    handTrigger->SetIsTrigger(true);
    handTrigger->SetRadius(0.5f);
    EXPECT_EQ(handTrigger->attachedRigidbody(), walker->GetComponent<Rigidbody>());

    Entity* coin = Entity::Create("Coin");
    coin->transform().SetPosition({5, 3, 0});
    coin->AddComponent<SphereCollider>()->SetRadius(0.2f);
    Step();
    // The recorder sits on the walker, not on the hand. The walker's own sphere ends at y 0.5 and
    // cannot be what touched the coin.
    EXPECT_EQ(walkerRecorder->TakeEvents(), Events{"enter:Coin"});
}

// Appends "<own entity>:enter:<other entity>" to one log shared by every instance.
class SharedEnterLog final : public Component {
public:
    // Static, so entries outlive a test and have to be cleared before the log is used.
    static inline std::vector<std::string> log;
    void OnTriggerEnter(Collider& other) override {
        log.push_back(entity().name() + ":enter:" + other.entity().name());
    }
};

using TriggerOrder = Testing::RuntimeFixture;

TEST_F(TriggerOrder, TwoTriggersMeetInTheOrderOfTheLiveCollidersAfterAnEarlierOneLeaves) {
    // The side that is told first is the trigger that comes first among the live colliders. Removing an
    // earlier collider moves the last one (B) into its place, ahead of A.
    SharedEnterLog::log.clear();
    // Created first to take the first place among the live colliders, and placed at x 50 where it
    // touches nothing.
    Entity* filler = Entity::Create("Filler");
    filler->transform().SetPosition({50, 0, 0});
    filler->AddComponent<BoxCollider>();
    const auto makeTrigger = [](const char* name, bool withBody, const Vector3& at) {
        Entity* e = Entity::Create(name);
        e->transform().SetPosition(at);
        // One of the two needs a body, since two static colliders do not trigger each other.
        if (withBody) e->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* sphere = e->AddComponent<SphereCollider>();
        sphere->SetRadius(1.0f);
        sphere->SetIsTrigger(true);
        e->AddComponent<SharedEnterLog>();
        return e;
    };
    makeTrigger("A", false, {0, 0, 0});
    Entity* b = makeTrigger("B", true, {10, 0, 0});
    // Makes all three live in the order filler, A, B before the filler is removed.
    Step();
    DestroyImmediate(filler);
    Step();
    // 0.5 m apart with radii of 1 each, so the two triggers now overlap.
    b->transform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(SharedEnterLog::log, (Events{"B:enter:A", "A:enter:B"}));
}

using LiveColliderChanges = Testing::RuntimeFixture;

TEST_F(LiveColliderChanges, EveryWayTheShapeOfALiveColliderChangesReachesTheNextStep) {
    // The step does not read a collider to notice that its shape changed: each way of changing it must
    // say so. Each case builds a collider at its own spot, steps, changes it and steps again; then a point
    // only the new shape holds must find it, and one only the old shape held must not.
    struct Case {
        const char* what;
        std::function<Collider*(Entity&)> make;
        std::function<void(Collider&)> change;
        // Both points are offsets from the spot where the case places its collider.
        Vector3 newlyInside;
        // Left empty where the old shape lies wholly inside the new one.
        std::optional<Vector3> noLongerInside;
    };
    const auto sphere = [](Entity& e) { return e.AddComponent<SphereCollider>(); };
    const auto box = [](Entity& e) { return e.AddComponent<BoxCollider>(); };
    // A height of 6 reaches 3 m either way along the axis, so a probe at 2.8 tells the axes apart.
    // The cases show 0 as x, 1 as y and 2 as z.
    const auto capsule = [](int direction) {
        return [direction](Entity& e) {
            auto* c = e.AddComponent<CapsuleCollider>();
            c->SetHeight(6);
            c->SetDirection(direction);
            return c;
        };
    };
    const Case cases[] = {
        {"sphere radius",
         sphere,
         [](Collider& c) { static_cast<SphereCollider&>(c).SetRadius(2); },
         {1.5f, 0, 0},
         {}},
        {"sphere centre",
         sphere,
         [](Collider& c) {
             static_cast<SphereCollider&>(c).SetCenter({0, 3, 0});
         },
         {0, 3, 0},
         Vector3::zero()},
        {"box size",
         box,
         [](Collider& c) {
             static_cast<BoxCollider&>(c).SetSize({4, 1, 1});
         },
         {1.8f, 0, 0},
         {}},
        {"box centre",
         box,
         [](Collider& c) {
             static_cast<BoxCollider&>(c).SetCenter({0, 0, 3});
         },
         {0, 0, 3},
         Vector3::zero()},
        {"capsule radius",
         capsule(1),
         [](Collider& c) { static_cast<CapsuleCollider&>(c).SetRadius(1.5f); },
         {1.3f, 0, 0},
         {}},
        {"capsule height",
         capsule(1),
         [](Collider& c) { static_cast<CapsuleCollider&>(c).SetHeight(9); },
         {0, 4.3f, 0},
         {}},
        {"capsule direction",
         capsule(1),
         [](Collider& c) { static_cast<CapsuleCollider&>(c).SetDirection(0); },
         {2.8f, 0, 0},
         Vector3(0, 2.8f, 0)},
        {"capsule centre",
         capsule(1),
         [](Collider& c) {
             static_cast<CapsuleCollider&>(c).SetCenter({3, 0, 0});
         },
         {3, 0, 0},
         Vector3::zero()},
        // A field written the way content writes it, then validated: the validation's repair counts.
        {"capsule direction repaired by OnValidate",
         capsule(2),
         [](Collider& c) {
             // Writing through the reflected field bypasses SetDirection, so the setter cannot
             // announce this change.
             const FieldInfo* field =
                 TypeRegistry::Instance().Find<CapsuleCollider>()->FindField("direction");
             *static_cast<int*>(field->access(static_cast<Object*>(&c))) = 7;
             // 7 names no axis. The probes expect the capsule to stand along y after validation,
             // and no longer along z where it was built.
             c.OnValidate();
         },
         {0, 2.8f, 0},
         Vector3(0, 0, 2.8f)},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Colliders of earlier cases stay alive, so each case gets its own spot 100 m on, out of
        // reach of the others' probes.
        x += 100;
        const Vector3 at(x, 0, 0);
        Entity* e = Entity::Create(c.what);
        e->transform().SetPosition(at);
        Collider* collider = c.make(*e);
        // The collider must be live with its old shape first. Without this step the change would
        // merely be part of its first appearance.
        Step();
        c.change(*collider);
        Step();
        // A radius of 0.01 makes the overlap almost a point test, so the small margins in the
        // cases, such as 1.8 within a half size of 2, are enough.
        EXPECT_EQ(Physics::OverlapSphere(at + c.newlyInside, 0.01f), std::vector<Collider*>{collider});
        if (c.noLongerInside) {
            EXPECT_TRUE(Physics::OverlapSphere(at + *c.noLongerInside, 0.01f).empty());
        }
    }
}

TEST_F(LiveColliderChanges, ChangesFollowTheirColliderWhenAnEarlierOneIsRemoved) {
    // Removing the first collider moves the last into its place among the live ones; a change told
    // before the removal must still reach the collider it was told for, and no other.
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < 3; ++i) {
        Entity* e = Entity::Create("S" + std::to_string(i));
        e->transform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
        spheres.push_back(e->AddComponent<SphereCollider>());
    }
    Step();
    // The order matters: the last sphere is changed, then moves into the first one's place, and
    // only then is the middle one changed.
    spheres[2]->SetRadius(3);
    DestroyImmediate(&spheres[0]->entity());
    spheres[1]->SetIsTrigger(true);
    Step();
    // Centred at x 20 with radius 3, the last sphere reaches x 23.
    EXPECT_EQ(Physics::OverlapSphere({22.5f, 0, 0}, 0.01f), std::vector<Collider*>{spheres[2]});
    // The middle sphere at x 10 would cover 11.5 only if it had wrongly received the radius of 3.
    EXPECT_TRUE(Physics::OverlapSphere({11.5f, 0, 0}, 0.01f).empty());
    // The trigger change must have reached the middle sphere: it is hidden when triggers are
    // ignored and found when they are included.
    EXPECT_TRUE(Physics::OverlapSphere({10, 0, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore)
                    .empty());
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Collide),
              std::vector<Collider*>{spheres[1]});
}

using ColliderCollision = Testing::RuntimeFixture;

TEST_F(ColliderCollision, FallingBodyReportsOneCollisionEnterOnLanding) {
    Entity* ground = Entity::Create("Ground");
    ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    auto* groundRecorder = ground->AddComponent<PhysicsRecorder>();
    Entity* ball = Entity::Create("Ball");
    ball->transform().SetPosition({0, 2, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* body = ball->AddComponent<Rigidbody>();
    auto* ballRecorder = ball->AddComponent<PhysicsRecorder>();

    // The ball's centre drops from 2 to 1 before it touches, and the rest of the run leaves it
    // lying there, where no further enter may be reported.
    runtime().Run(2.0f, 0.02f);
    EXPECT_EQ(ballRecorder->events, Events{"hit:Ground"});
    EXPECT_EQ(groundRecorder->events, Events{"hit:Ball"});
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.1f); // resting on the top face at y 0.5
    // The collision names the other side's body. The ground has none, so the ball sees an empty
    // one, while the ground sees the ball's.
    EXPECT_FALSE(ballRecorder->last.rigidbody);
    ASSERT_FALSE(ballRecorder->last.contacts.empty());
    EXPECT_GT(ballRecorder->last.contacts[0].normal.y, 0.9f); // from the ground towards the ball
    // Negative because the ball still moves down relative to the ground at the moment recorded.
    EXPECT_LT(ballRecorder->last.relativeVelocity.y, -1.0f);
    EXPECT_EQ(groundRecorder->last.rigidbody.get(), body);
}

} // namespace
} // namespace Engine
