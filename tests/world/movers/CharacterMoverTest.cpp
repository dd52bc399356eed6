/*
 * Checks how move input and dashing turn into a speed rate, a distance and a rotation of a
 * kinematic body, and how long a dash lasts. The fixture ties one mover to the body and records
 * its events; the tests compare these with the body's pose after a known number of equal frames.
 */
#include "world/movers/CharacterMover.h"

#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class CharacterMoverTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* animal = Entity::Create("Animal");
        body = animal->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        mover = animal->AddComponent<CharacterMover>();
        mover->target = body;
        mover->base_speed = 4;
        mover->rotation_speed = 10;
        mover->_onMovingWithSpeedRate.AddListener([this](float rate) { rates.push_back(rate); });
        mover->_onMoving.AddListener([this](bool moving) { this->moving = moving; });
        mover->_onDash.AddListener([this](bool dashing) { dashes.push_back(dashing); });
    }

    Rigidbody* body = nullptr;
    CharacterMover* mover = nullptr;
    std::vector<float> rates;
    std::vector<bool> dashes;
    bool moving = false;
};

TEST_F(CharacterMoverTest, InputDrivesTheBody) {
    struct Case {
        const char* name;
        Vector2 move;
        bool dash;
        float rate;
        float metresForward; // over one second
        bool turns;
    };
    // At a base speed of 4, one second at rate 1 gives 4 m, at -0.5 gives -2 m and at 2 gives 8 m.
    // Sideways input also reports rate 1 but covers no ground, so the rate alone does not tell the
    // distance.
    const Case cases[] = {
        {"forward", {0, 1}, false, 1, 4, false},
        {"backwards at half speed", {0, -1}, false, -0.5f, -2, false},
        {"dash", {0, 1}, true, 2, 8, false},
        {"turning in place", {1, 0}, false, 1, 0, true},
        {"small turn input is ignored", {0.4f, 0}, false, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switched off so that the mover adds no new movement while the pose is being reset.
        mover->SetEnabled(false);
        Step(); // the last move lands before the pose is reset
        body->transform().SetPositionAndRotation(Vector3::zero(), Quaternion::identity());
        mover->SetEnabled(true);
        rates.clear();
        // Set directly rather than through Dash(), since this case needs the double rate for the
        // whole second.
        mover->dash = c.dash;
        mover->SetMove(c.move);
        // 50 frames of 0.02 s make the one second the distances are given for.
        Step(50, 0.02f);
        mover->SetMove(Vector2::zero());
        Step(1, 0.02f); // the last move lands at the next fixed step
        ASSERT_FALSE(rates.empty());
        // The first rate is the one caused by this case's input; stopping may report others after
        // it.
        EXPECT_FLOAT_EQ(rates.front(), c.rate);
        EXPECT_NEAR(body->position().z, c.metresForward, 0.05f);
        EXPECT_NEAR(body->position().x, 0, 1e-4f);
        const float turned = Quaternion::Angle(Quaternion::identity(), body->rotation());
        if (c.turns)
            EXPECT_GT(turned, 10);
        else
            EXPECT_NEAR(turned, 0, 1e-3f);
        EXPECT_FALSE(moving);
    }
    mover->dash = false;
}

TEST_F(CharacterMoverTest, DashLastsItsTimeAndDashUpdatesCompound) {
    // The argument is a percentage of the current time, not of the original: 1 becomes 1.2, then
    // 1.2 × 1.2 = 1.44.
    mover->OnDashUpdated(120);
    EXPECT_NEAR(mover->dash_time.value(), 1.2f, 1e-5f);
    mover->OnDashUpdated(120);
    EXPECT_NEAR(mover->dash_time.value(), 1.44f, 1e-5f);

    mover->Dash();
    EXPECT_TRUE(mover->dash);
    Step(70, 0.02f); // 1.4 s
    EXPECT_TRUE(mover->dash);
    // Three more frames bring the total to 1.46 s, just past the dash time of 1.44 s.
    Step(3, 0.02f);
    EXPECT_FALSE(mover->dash);
    EXPECT_EQ(dashes, (std::vector<bool>{true, false}));
}

} // namespace
