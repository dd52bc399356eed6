/*
 * Drives Rigidbody through fixed physics steps and reads the outcome back from its entity's
 * transform and velocity. Each test builds its spheres with MakeBody, changes them or the global
 * gravity, and calls Step, since forces and requested moves show their effect only after a step.
 * The tests that measure pushes or moves set gravity to zero first, so that falling doesn't blur
 * the numbers.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class RigidbodyTest : public Testing::RuntimeFixture {
protected:
    Rigidbody* MakeBody(const Vector3& position, float mass = 2.0f) {
        Entity* e = Entity::Create("Body");
        e->transform().SetPosition(position);
        e->AddComponent<SphereCollider>();
        auto* body = e->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndMovesItsEntity) {
    Rigidbody* body = MakeBody({0, 100, 0});
    Step(50); // one second of fixed steps
    EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
    // Moving in steps overshoots the exact parabola: if velocity is updated before position, 50
    // steps of 0.02 s fall about 5.00 m against 4.905 m, hence the wide tolerance.
    EXPECT_NEAR(body->transform().position().y, 100.0f - 0.5f * 9.81f, 0.2f);

    body->SetUseGravity(false);
    // Turning gravity off leaves the speed already gained, so it must be cleared for the body to
    // hang still.
    body->SetVelocity(Vector3::zero());
    const float y = body->transform().position().y;
    Step(10);
    EXPECT_NEAR(body->transform().position().y, y, 1e-4f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndTimeAsDocumented) {
    Physics::SetGravity(Vector3::zero());
    struct Case {
        ForceMode mode;
        float expectedVelocity; // after one fixed step of 0.02 s, mass 2, push of 10 along x
    };
    // With these numbers the expected speeds are 0.1, 0.2, 5 and 10: only Force and Impulse divide
    // by mass, only Force and Acceleration multiply by the step time.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = MakeBody({0, 0, 0});
        body->AddForce({10, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(body->velocity().x, c.expectedVelocity, 1e-4f);
        // The next body starts at the same spot; a leftover sphere there would collide with it and
        // spoil its velocity.
        DestroyImmediate(&body->entity());
    }
}

TEST_F(RigidbodyTest, HandMovedEntityTeleportsTheBodyAndMovePositionAppliesAtTheStep) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* body = MakeBody({0, 0, 0});
    Step();
    body->transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_NEAR(body->transform().position().x, 5.0f, 1e-4f);

    body->MovePosition({7, 1, 0});
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
    // Still at the old place, because MovePosition only sets a target for the next step.
    EXPECT_NEAR(body->transform().position().x, 5.0f, 1e-4f);
    Step();
    EXPECT_NEAR(body->transform().position().x, 7.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(body->rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndForcesAndPushesDynamicOnes) {
    Rigidbody* pusher = MakeBody({0, 0, 0});
    pusher->SetIsKinematic(true);
    pusher->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    Physics::SetGravity(Vector3::zero());
    Rigidbody* ball = MakeBody({1.2f, 0, 0});
    Step();
    EXPECT_EQ(pusher->transform().position(), Vector3::zero());

    for (int i = 1; i <= 20; ++i) {
        // Targets are absolute, 0.05 m further each step, reaching 1.0 after twenty.
        pusher->MovePosition({0.05f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f);
    EXPECT_GT(ball->transform().position().x, 1.9f); // pushed ahead, never overlapped
}

TEST_F(RigidbodyTest, CollidersOfARemovedBodyBecomeStaticGeometry) {
    Rigidbody* body = MakeBody({0, 0, 0});
    auto* collider = body->GetComponent<SphereCollider>();
    EXPECT_EQ(collider->attachedRigidbody(), body);
    body->SetEnabled(false);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    // Gravity is on here, so staying put shows that the collider no longer falls with the body,
    // while the overlap below shows it is still in the world.
    Step(10);
    EXPECT_EQ(collider->transform().position(), Vector3::zero());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u);
    body->SetEnabled(true);
    EXPECT_EQ(collider->attachedRigidbody(), body);
}

} // namespace
} // namespace Engine
