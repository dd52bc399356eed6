#include "progression/stats/DamePostProcessEffect.h"

#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

class DamePostProcessEffectTest : public Engine::Testing::RuntimeFixture {};

TEST_F(DamePostProcessEffectTest, TheVignetteRunsFromRedToBlack) {
    Engine::Entity* entity = Engine::Entity::Create("PostProcess");
    auto* volume = entity->AddComponent<Engine::PostProcessVolume>();
    auto* effect = entity->AddComponent<DamePostProcessEffect>();
    effect->OnDamage();
    Step(1, 0.01f);
    const Engine::Vignette& vignette = volume->profile().vignette;
    EXPECT_GT(vignette.color().r, 0.9f);
    EXPECT_FLOAT_EQ(vignette.color().g, 0.0f);
    float last = vignette.color().r;
    for (int i = 0; i < 19; ++i) {
        Step(1, 0.02f);
        EXPECT_LE(vignette.color().r, last);
        last = vignette.color().r;
    }
    EXPECT_GT(last, 0.0f); // still under way after 0.39 s
    Step(2, 0.02f);
    EXPECT_EQ(vignette.color(), Engine::Color::black());
}

TEST_F(DamePostProcessEffectTest, WithoutAVolumeItLogsAndDoesNothing) {
    auto* effect = Engine::Entity::Create("Effect")->AddComponent<DamePostProcessEffect>();
    effect->OnDamage();
    Step(30);
    EXPECT_TRUE(log().Contains("no PostProcessVolume"));
}

} // namespace
