#include "GameCore/tweens/LoopedScaleTween.h"

#include "RuntimeFixture.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

using namespace Engine;
using GameCore::Tweens::LoopedScaleTween;

namespace {

class LoopedScale : public Testing::RuntimeFixture {};

TEST_F(LoopedScale, PulsesBetweenOneAndOnePointTwoAQuarterSecondEachWay) {
    Entity* entity = Entity::Create("Pulse");
    entity->AddComponent<LoopedScaleTween>();
    auto x = [&] { return entity->transform().localScale().x; };
    EXPECT_EQ(x(), 1);
    const float expected[] = {1.1f, 1.2f, 1.1f, 1.0f, 1.1f, 1.2f};
    for (float value : expected) {
        Step(1, 0.125f);
        EXPECT_NEAR(x(), value, 1e-4f);
    }

    // Disabled, the pulse holds; enabled again it starts over from `from`.
    Step(1, 0.125f); // 1.1
    entity->SetActive(false);
    Step(1, 0.125f);
    EXPECT_NEAR(x(), 1.1f, 1e-4f);
    entity->SetActive(true);
    EXPECT_EQ(x(), 1);
    Step(1, 0.125f);
    EXPECT_NEAR(x(), 1.1f, 1e-4f);

    // A tween killed from outside is made again on the next enable.
    Tweens::Kill(entity->transform());
    entity->SetActive(false);
    entity->SetActive(true);
    Step(2, 0.125f);
    EXPECT_NEAR(x(), 1.2f, 1e-4f);
}

} // namespace
