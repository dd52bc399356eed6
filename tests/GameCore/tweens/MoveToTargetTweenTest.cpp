/*
 * Moves an entity to another transform's position as soon as it is activated, and checks the log
 * line, the half-way point and the single completion. The target sits under a displaced parent, so
 * local and world positions differ.
 */
#include "GameCore/tweens/MoveToTargetTween.h"

#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using GameCore::Tweens::MoveToTargetTween;

namespace {

class MoveToTarget : public Testing::RuntimeFixture {};

TEST_F(MoveToTarget, MovesToTheTargetsWorldPositionOnEnableAndLogsTheCall) {
    Entity* parent = Entity::Create("Boat");
    parent->transform().SetPosition({0, 0, 10});
    Entity* target = Entity::Create("Dock", parent);
    target->transform().SetLocalPosition({4, 0, 0});
    Entity* entity = Entity::Create("Gull");
    // Activation starts the tween, so the target and the listener must be set while the entity is
    // still off.
    entity->SetActive(false);
    auto* move = entity->AddComponent<MoveToTargetTween>();
    move->_tweenOnEnable = true;
    move->_target.UseConstant = true;
    move->_target.ConstantValue = &target->transform();
    int completions = 0;
    move->_onComplete.AddListener([&] { ++completions; });

    entity->SetActive(true);
    // World position is the parent's z of 10 plus the local x of 4, printed with two decimals.
    EXPECT_TRUE(log().Contains("PlayTween (4.00, 0.00, 10.00)"));
    Step(5, 0.1f);
    EXPECT_NEAR(entity->transform().position().z, 5, 1e-4f);
    Step(5, 0.1f);
    EXPECT_EQ(entity->transform().position(), Vector3(4, 0, 10));
    EXPECT_EQ(completions, 1);
}

} // namespace
