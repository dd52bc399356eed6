/*
 * Checks the three force actions by pushing a body and reading its velocity straight after the
 * call. The fixture's helpers supply a body without gravity and an action that changes velocity
 * directly, so mass and time step play no part and the expected values are plain products of
 * direction and magnitude. Invalid input is covered too: an entity without a body, a missing
 * target and a target at the body's own position.
 */
#include "GameCore/actions/AddForceInRandomDirection.h"
#include "GameCore/actions/AddForceToObjectDirection.h"
#include "GameCore/actions/AddForeceByVector.h"
#include "GameCore/variables/TransformVariable.h"
#include "RuntimeFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace GameCore;
using Engine::Vector3;

namespace {

class AddForceActionTest : public Engine::Testing::RuntimeFixture {
protected:
    Engine::Rigidbody* Body(const Vector3& at) {
        Engine::Entity* entity = Engine::Entity::Create("Crate");
        entity->transform().SetPosition(at);
        auto* body = entity->AddComponent<Engine::Rigidbody>();
        // With gravity off, the push is the only thing that can change the velocity.
        body->SetUseGravity(false);
        return body;
    }
    template <class T>
    T* Action(float magnitude) {
        T* action = runtime().CreateAsset<T>("Push");
        action->forceMode = Engine::ForceMode::VelocityChange; // seen at once, without a physics step
        action->forceMagnitude = magnitude;
        return action;
    }
};

TEST_F(AddForceActionTest, AnEntityWithoutRigidBodyIsReportedAndLeftAlone) {
    auto* action = Action<AddForeceByVector>(3);
    Engine::Entity* crate = Engine::Entity::Create("Crate");
    action->InvokeWithGO(crate);
    // Exactly one entry is required, so the text, level and context below all belong to the same
    // report.
    ASSERT_EQ(log().entries().size(), 1u);
    EXPECT_EQ(log().entries()[0].message, "Object Crate (Engine.Entity) notContaind Rigidbody Component");
    EXPECT_EQ(log().entries()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log().entries()[0].context, crate->ToString());
}

TEST_F(AddForceActionTest, ByVectorScalesTheDirection) {
    auto* action = Action<AddForeceByVector>(3);
    action->direction = {1, 2, 0};
    Engine::Rigidbody* body = Body({});
    action->InvokeWithGO(&body->entity());
    // The direction is scaled as authored, without being normalised: (1, 2, 0) times 3 gives (3,
    // 6, 0).
    EXPECT_EQ(body->velocity(), Vector3(3, 6, 0));
    action->Invoke(); // needs a body: nothing happens
    EXPECT_EQ(body->velocity(), Vector3(3, 6, 0));
}

// With useMagnutue the push has the authored magnitude; without it the offset itself is the push, so
// a farther target pushes harder. A target at the body gives no push and never NaN.
TEST_F(AddForceActionTest, ToObjectDirectionFollowsTheMagnitudeRule) {
    struct Case {
        bool useMagnutue;
        Vector3 target;
        Vector3 expected;
    };
    // The body sits at the origin, so the target's position is also the offset. With magnitude 2,
    // the offset (0, 0, 40) is reduced to (0, 0, 1) and scaled to (0, 0, 2); with the flag off,
    // (8, 0, 0) is the push itself and the 2 is ignored. A zero offset has no direction to
    // normalise.
    const Case cases[] = {
        {true, {4, 0, 0}, {2, 0, 0}},  {true, {0, 0, 40}, {0, 0, 2}}, {false, {4, 0, 0}, {4, 0, 0}},
        {false, {8, 0, 0}, {8, 0, 0}}, {true, {0, 0, 0}, {0, 0, 0}},  {false, {0, 0, 0}, {0, 0, 0}},
    };
    Engine::Entity* target = Engine::Entity::Create("Target");
    auto* variable = runtime().CreateAsset<TransformVariable>("Target");
    variable->SetValue(&target->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.ToString() + (c.useMagnutue ? " normalised" : " raw"));
        auto* action = Action<AddForceToObjectDirection>(2);
        action->objectToDirection = variable;
        action->useMagnutue = c.useMagnutue;
        target->transform().SetPosition(c.target);
        // Each case gets a new body, because velocity changes add up and an earlier push would
        // carry over into the next result.
        Engine::Rigidbody* body = Body({});
        action->InvokeWithGO(&body->entity());
        const Vector3 v = body->velocity();
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
        EXPECT_LT(Vector3::Distance(v, c.expected), 1e-5f);
    }
}

TEST_F(AddForceActionTest, ToObjectDirectionWithoutTargetDoesNotPush) {
    // `objectToDirection` is left unset here; the action has to report that and leave the body at
    // rest.
    auto* action = Action<AddForceToObjectDirection>(2);
    Engine::Rigidbody* body = Body({});
    action->InvokeWithGO(&body->entity());
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_TRUE(log().Contains("objectToDirection holds no transform"));
}

TEST_F(AddForceActionTest, RandomDirectionHasTheMagnitude) {
    auto* action = Action<AddForceInRandomDirection>(5);
    // The direction differs on each draw, so only the length of the velocity can be checked.
    // Repeating it 20 times covers a spread of directions, and the tolerance absorbs float
    // rounding.
    for (int i = 0; i < 20; ++i) {
        Engine::Rigidbody* body = Body({});
        action->InvokeWithGO(&body->entity());
        EXPECT_NEAR(body->velocity().magnitude(), 5, 1e-4);
    }
}

} // namespace
