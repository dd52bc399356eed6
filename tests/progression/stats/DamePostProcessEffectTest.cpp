/*
 * Checks the colour a damage effect gives to the vignette of the post-process volume on the same
 * entity. One test goes through content: a scene file wires a colour event to the effect, and
 * invoking it must reach the volume's profile. The others call the effect directly and let frames
 * pass, with and without a volume.
 */
#include "progression/stats/DamePostProcessEffect.h"

#include "GameCore/events/SceneEventColor.h"
#include "RuntimeFixture.h"
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

class DamePostProcessEffectTest : public Engine::Testing::RuntimeFixture {};

// A test-only component that forwards a colour to whatever the content wires.
struct ColorSource : Engine::Component {
    GameCore::SceneEventColor changed;
    // Makes the event known under the name "changed", the key that the scene file uses to wire it.
    static void Describe(Engine::TypeBuilder<ColorSource>& t) {
        t.Base<Engine::Component>();
        t.Field("changed", &ColorSource::changed);
    }
};

TEST_F(DamePostProcessEffectTest, ContentWiresTheVignetteColourByItsPropertyName) {
    // Has to come before the scene is loaded, since the scene refers to the component by this
    // registered name.
    Engine::TypeRegistry::Instance().Register<ColorSource>("Tests.ColorSource");
    Engine::Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Main"]})");
    // The target is found by the id "effect" and the setter by the text "VignetteColor", so
    // renaming that property in its type description breaks the wiring without a compile error.
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "PostProcess", "components": [
        {"type": "Engine.PostProcessVolume"},
        {"type": "QuestEngine.DamePostProcessEffect", "id": "effect"},
        {"type": "Tests.ColorSource", "changed": [{"target": {"ref": "effect"}, "method": "VignetteColor"}]}]}]})");
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    Engine::Entity* entity = Engine::Entity::FindByName("PostProcess");
    entity->GetComponent<ColorSource>()->changed.Invoke(Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(entity->GetComponent<Engine::PostProcessVolume>()->profile().vignette.color(),
              Engine::Color(0, 0, 1, 1));
}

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
    // 0.01 s and 19 frames of 0.02 s add up to 0.39 s. Red may hold or fall from frame to frame,
    // but must not rise.
    for (int i = 0; i < 19; ++i) {
        Step(1, 0.02f);
        EXPECT_LE(vignette.color().r, last);
        last = vignette.color().r;
    }
    EXPECT_GT(last, 0.0f); // still under way after 0.39 s
    // Two more frames reach 0.43 s, by which time the fade must have ended on exact black.
    Step(2, 0.02f);
    EXPECT_EQ(vignette.color(), Engine::Color::black());
}

TEST_F(DamePostProcessEffectTest, WithoutAVolumeItLogsAndDoesNothing) {
    auto* effect = Engine::Entity::Create("Effect")->AddComponent<DamePostProcessEffect>();
    effect->OnDamage();
    // Lets frames run after the call, so that a fade started without a volume would show up here.
    Step(30);
    EXPECT_TRUE(log().Contains("no PostProcessVolume"));
}

} // namespace
