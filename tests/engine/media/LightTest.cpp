#include "engine/media/Light.h"

#include "engine/core/Entity.h"
#include "engine/media/TrailRenderer.h"
#include "engine/tween/Tweens.h"

#include <RuntimeFixture.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using LightTest = Testing::RuntimeFixture;

TEST_F(LightTest, IntensityAndColourTweensDriveTheLight) {
    auto* light = Entity::Create("Sun")->AddComponent<Light>();
    Tweens::Intensity(*light, 0, 1).SetEase(Ease::Linear);
    Tweens::ColorTo(*light, Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
    Step(2, 0.25f);
    EXPECT_NEAR(light->intensity(), 0.5f, 1e-4f);
    EXPECT_NEAR(light->color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(light->color().b, 1, 1e-4f);
    DestroyImmediate(&light->entity());
    Step(4, 0.25f); // the tweens die with their light
}

using TrailRendererTest = Testing::RuntimeFixture;

TEST_F(TrailRendererTest, RecordsPointsAsItMovesAndDropsOldOnes) {
    Entity* bird = Entity::Create("Bird");
    auto* trail = bird->AddComponent<TrailRenderer>();
    trail->SetTime(1);
    trail->SetMinVertexDistance(0.5f);
    for (int i = 0; i < 4; ++i) {
        bird->transform().SetPosition(Vector3(float(i) * 0.3f, 0, 0)); // 0, 0.3, 0.6, 0.9
        Step(1, 0.25f);
    }
    ASSERT_EQ(trail->positionCount(), 2); // 0.3 and 0.9 are too close to their predecessor
    EXPECT_FLOAT_EQ(trail->GetPosition(1).x, 0.6f);
    Step(4, 0.25f); // no point is younger than 1 s now, except the one kept at the standing position
    EXPECT_EQ(trail->positionCount(), 1);
    trail->SetEmitting(false);
    Step(5, 0.25f);
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace
} // namespace Engine
