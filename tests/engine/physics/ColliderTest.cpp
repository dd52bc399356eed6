#include "engine/physics/Collider.h"

#include "PhysicsRecorder.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::PhysicsRecorder;
using Events = std::vector<std::string>;

// A static trigger zone at the origin and a kinematic body with a sphere that walks into it.
class TriggerFixture : public Testing::RuntimeFixture {
public:
    using RuntimeFixture::Step;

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

    Entity* zone = nullptr;
    SphereCollider* zoneCollider = nullptr;
    PhysicsRecorder* zoneRecorder = nullptr;
    Entity* walker = nullptr;
    PhysicsRecorder* walkerRecorder = nullptr;
};

TEST_F(TriggerFixture, BodyWalkingInAndOutReportsEnterThenExitToBothSides) {
    Step(2);
    EXPECT_TRUE(zoneRecorder->events.empty());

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
             f.zoneCollider->SetEnabled(false);
             f.zone->transform().SetPosition({5, 0, 0});
             f.zoneCollider->SetEnabled(true);
         }},
        {"activated",
         [](TriggerFixture& f) {
             f.zone->SetActive(false);
             f.zone->transform().SetPosition({5, 0, 0});
             f.zone->SetActive(true);
         }},
        {"made a trigger",
         [](TriggerFixture& f) {
             f.zoneCollider->SetIsTrigger(false);
             f.Step();
             f.zone->transform().SetPosition({5, 0, 0});
             f.zoneCollider->SetIsTrigger(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zone->transform().SetPosition({0, 0, 0});
        zoneCollider->SetRadius(1.0f);
        Step();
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
    EXPECT_TRUE(walkerRecorder->events.empty());

    walker->SetActive(true);
    Step();
    EXPECT_EQ(zoneRecorder->TakeEvents(), Events{"enter:Walker"});

    DestroyImmediate(walker);
    EXPECT_EQ(zoneRecorder->TakeEvents(), Events{"exit:Walker"});
    Step(2);
    EXPECT_TRUE(zoneRecorder->events.empty());
}

TEST_F(TriggerFixture, StaticCollidersDoNotTriggerEachOther) {
    Entity* wall = Entity::Create("Wall");
    wall->AddComponent<BoxCollider>()->SetSize({3, 3, 3});
    Step(2);
    EXPECT_TRUE(zoneRecorder->events.empty());
}

TEST_F(TriggerFixture, CallbacksReachTheBodyEntityOfAChildCollider) {
    Entity* hand = Entity::Create("Hand", walker);
    hand->transform().SetLocalPosition({0, 3, 0});
    auto* handTrigger = hand->AddComponent<SphereCollider>();
    handTrigger->SetIsTrigger(true);
    handTrigger->SetRadius(0.5f);
    EXPECT_EQ(handTrigger->attachedRigidbody(), walker->GetComponent<Rigidbody>());

    Entity* coin = Entity::Create("Coin");
    coin->transform().SetPosition({5, 3, 0});
    coin->AddComponent<SphereCollider>()->SetRadius(0.2f);
    Step();
    EXPECT_EQ(walkerRecorder->TakeEvents(), Events{"enter:Coin"});
}

// Appends "<own entity>:enter:<other entity>" to one log shared by every instance.
class SharedEnterLog final : public Component {
public:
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
    Entity* filler = Entity::Create("Filler");
    filler->transform().SetPosition({50, 0, 0});
    filler->AddComponent<BoxCollider>();
    const auto makeTrigger = [](const char* name, bool withBody, const Vector3& at) {
        Entity* e = Entity::Create(name);
        e->transform().SetPosition(at);
        if (withBody) e->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* sphere = e->AddComponent<SphereCollider>();
        sphere->SetRadius(1.0f);
        sphere->SetIsTrigger(true);
        e->AddComponent<SharedEnterLog>();
        return e;
    };
    makeTrigger("A", false, {0, 0, 0});
    Entity* b = makeTrigger("B", true, {10, 0, 0});
    Step();
    DestroyImmediate(filler);
    Step();
    b->transform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(SharedEnterLog::log, (Events{"B:enter:A", "A:enter:B"}));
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

    runtime().Run(2.0f, 0.02f);
    EXPECT_EQ(ballRecorder->events, Events{"hit:Ground"});
    EXPECT_EQ(groundRecorder->events, Events{"hit:Ball"});
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.1f); // resting on the top face at y 0.5
    EXPECT_FALSE(ballRecorder->last.rigidbody);
    ASSERT_FALSE(ballRecorder->last.contacts.empty());
    EXPECT_GT(ballRecorder->last.contacts[0].normal.y, 0.9f); // from the ground towards the ball
    EXPECT_LT(ballRecorder->last.relativeVelocity.y, -1.0f);
    EXPECT_EQ(groundRecorder->last.rigidbody.get(), body);
}

} // namespace
} // namespace Engine
