/*
 * Writes a small project of JSON assets and one scene into a temporary directory, starts a runtime
 * on it and checks that conditions work when they come from content. Loading the scene enables the
 * gate component, which reads one counter through a chain of condition assets and increments a
 * second counter. A detection mask asset is then loaded and tried on a tagged entity. The files
 * must exist before the runtime starts.
 */
#include "GameCore/conditions/ConditionComponent.h"
#include "GameCore/conditions/LayersTagsDetectionMask.h"
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/runtime/Content.h"

#include <gtest/gtest.h>

using namespace GameCore;

namespace {

class ConditionContentTest : public Engine::Testing::RuntimeFixture {
protected:
    Engine::Testing::TempDir dir;
};

// A gate authored in content: enabled, it evaluates "not (slots < 2)" and counts the true outcome.
TEST_F(ConditionContentTest, AuthoredConditionMaskAndComponentLoadAndRun) {
    dir.Write("project.json", R"({"scenes": ["Main"], "tags": ["Animal"]})");
    dir.Write("Resources/Data/Slots.asset.json", R"({"type": "GameCore.IntVariable"})");
    dir.Write("Resources/Data/Opened.asset.json", R"({"type": "GameCore.IntVariable"})");
    dir.Write("Resources/Data/FewSlots.asset.json", R"({"type": "GameCore.IntLessCondition",
        "first": {"Variable": {"asset": "Resources/Data/Slots"}},
        "second": {"UseConstant": true, "ConstantValue": 2}})");
    dir.Write("Resources/Data/Gate.asset.json", R"({"type": "GameCore.AndCondition",
        "_conditions": [{"_condition": {"asset": "Resources/Data/FewSlots"}, "_inverse": true}]})");
    dir.Write("Resources/Data/Targets.asset.json", R"({"type": "GameCore.LayersTagsDetectionMask",
        "typeDetection": "OR", "_layerMask": 64,
        "_tags": [{"UseConstant": true, "ConstantValue": "Animal"}]})");
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Gate", "components": [
        {"type": "GameCore.ConditionComponent", "condition": {"asset": "Resources/Data/Gate"},
         "doConditonOnEnable": true,
         "onTrue": [{"target": {"asset": "Resources/Data/Opened"}, "method": "Increment"}]}]}]})");
    StartRuntime(dir.path().string());
    // The value has to be set before the scene loads, because the condition runs as the component
    // is enabled. With 5, "5 < 2" is false, the inverse flag makes it true, and onTrue increments
    // Opened from 0 to 1.
    Engine::Resources::Load<IntVariable>("Data/Slots")->SetValue(5);
    ASSERT_TRUE(runtime().LoadScene("Main"));
    EXPECT_EQ(Engine::Resources::Load<IntVariable>("Data/Opened")->value(), 1);

    auto* mask = Engine::Resources::Load<LayersTagsDetectionMask>("Data/Targets");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->typeDetection, Logic::OR);
    Engine::Entity* animal = Engine::Entity::Create("Deer");
    animal->SetTag("Animal");
    // The entity gets a tag but no layer here: with OR, the matching tag is enough for the mask to
    // accept it.
    EXPECT_TRUE(mask->IsMasked(animal));
}

} // namespace
