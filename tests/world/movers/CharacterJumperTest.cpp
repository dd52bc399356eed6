/*
 * Checks that a jump sets the body's velocity toward the target and raises the start event, that
 * it cannot repeat until the jumping state is cleared, and that a jump without its references
 * changes nothing but the log.
 */
#include "world/movers/CharacterJumper.h"

#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class CharacterJumperTest : public Testing::RuntimeFixture {};

TEST_F(CharacterJumperTest, LaunchesTowardTheTargetOnceUntilLanded) {
    Entity* animal = Entity::Create("Animal");
    animal->transform().SetPosition({1, 0, 1});
    auto* body = animal->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    Entity* ledge = Entity::Create("Ledge");
    ledge->transform().SetPosition({3, 2, 5});
    auto* jumper = animal->AddComponent<CharacterJumper>();
    jumper->_targetRigidbody = body;
    jumper->jump_target = &ledge->transform();
    jumper->jump_speed = 2;
    int started = 0;
    jumper->_onStartJumping.AddListener([&] { ++started; });

    jumper->Jump();
    // The way from (1, 0, 1) to (3, 2, 5) is (2, 2, 4); times the jump speed of 2 it is (4, 4, 8).
    EXPECT_EQ(body->velocity(), Vector3(4, 4, 8));
    EXPECT_EQ(started, 1);

    // Zeroed so that a second launch would show in the velocity as well as in the count.
    body->SetVelocity(Vector3::zero());
    jumper->Jump(); // still in the air
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(started, 1);

    // Stands in for landing, which allows the next launch.
    jumper->SetJumping(false);
    jumper->Jump();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(body->velocity(), Vector3(4, 4, 8));
}

TEST_F(CharacterJumperTest, WithoutItsBodyOrTargetTheJumpIsSkippedAndLogged) {
    auto* jumper = Entity::Create("Animal")->AddComponent<CharacterJumper>();
    jumper->Jump();
    EXPECT_FALSE(jumper->jumping);
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
}

} // namespace
