/*
 * Builds a small project in a temporary folder and starts a runtime on it, so that loot tests run
 * against content loaded from files. The order in SetUp matters: the files are written first, then
 * the runtime starts, the scene loads, the basket is published and one frame runs. Tests reach the
 * scene's entities by name and the shared variables by resource path, so renaming either here
 * breaks them.
 */
#pragma once

#include "GameCore/variables/RectTransformVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"
#include "progression/loot/LootUICollector.h"

#include <gtest/gtest.h>

namespace QuestEngine::Testing {

/// A HUD with a `LootUICollector` (entity "Collector" at the screen origin) whose pool gives icons
/// under "LootIcon", a HUD element "Basket" at (300, 500) published in Data/Basket, a ground box on the
/// "Ground" layer at the origin and a wall box on "Default" at (0, 0, 10) (both 2 m wide), a "Player" at
/// (20, 0, 0), and a floating number "Score" whose hidden label stands at (10, 20).
class LootWorld : public Engine::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        dir.Write("project.json",
                  R"({"scenes": ["Main"], "layers": ["Default", "", "", "", "", "UI", "", "Ground"]})");
        dir.Write("Resources/Data/Pool.asset.json", R"({"type": "GameCore.PoolVariable"})");
        dir.Write("Resources/Data/Basket.asset.json", R"({"type": "GameCore.RectTransformVariable"})");
        // The key is the name under which icons are asked for, and the template path leads to the
        // file written next. Both the settings and the template have to agree with it.
        dir.Write("Resources/Data/PoolSettings.asset.json", R"({"type": "GameCore.PoolSettingsData",
            "Settings": [{"Key": "LootIcon", "Template": {"template": "Templates/LootIcon"}}]})");
        dir.Write("Templates/LootIcon.template.json", R"({"name": "LootIcon",
            "transform": {"type": "Engine.RectTransform"}, "components": [
              {"type": "GameCore.SpawnedObject", "pool": {"asset": "Resources/Data/Pool"}},
              {"type": "Engine.Image"}]})");
        // The pool is published through the Data/Pool asset, which the collector and the icon
        // template also refer to. That asset is the only link between them. The floating label is
        // inactive, and the Score entity reaches it by its id.
        dir.Write("scenes/Main.scene.json", R"({"entities": [
            {"name": "Pool", "components": [
              {"type": "GameCore.Pool", "data": {"asset": "Resources/Data/PoolSettings"}},
              {"type": "GameCore.PoolVariableSetter", "variable": {"asset": "Resources/Data/Pool"}}]},
            {"name": "Basket", "transform": {"type": "Engine.RectTransform", "position": [300, 500, 0]}},
            {"name": "Collector", "transform": {"type": "Engine.RectTransform"}, "components": [
              {"type": "QuestEngine.LootUICollector", "pool": {"asset": "Resources/Data/Pool"}}]},
            {"name": "Ground", "layer": "Ground", "components": [{"type": "Engine.BoxCollider", "size": [2, 2, 2]}]},
            {"name": "Wall", "layer": "Default", "transform": {"position": [0, 0, 10]},
             "components": [{"type": "Engine.BoxCollider", "size": [2, 2, 2]}]},
            {"name": "Player", "tag": "Player", "transform": {"position": [20, 0, 0]}},
            {"id": "floatingLabel", "name": "Floating", "active": false,
             "transform": {"type": "Engine.RectTransform", "position": [10, 20, 0]}, "components": [{"type": "Engine.RichLabel"}]},
            {"name": "Score", "components": [{"type": "QuestEngine.WorldAnimatedText", "_text": {"ref": "floatingLabel"}}]}]})");
        StartRuntime(dir.path().string());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its scene.
        ASSERT_TRUE(runtime().LoadScene("Main"));
        auto* basket = Engine::Resources::Load<GameCore::RectTransformVariable>("Data/Basket");
        // The basket asset holds no target in its file. It can be filled only after the scene has
        // loaded, because the element does not exist before that.
        basket->SetValue(Engine::Entity::FindByName("Basket")->GetComponent<Engine::RectTransform>());
        Step();
    }

    // Looks the collector up by name at each call and dereferences the result unchecked, so it is
    // valid only while the Main scene is loaded and the entity is active in it.
    LootUICollector& collector() {
        return *Engine::Entity::FindByName("Collector")->GetComponent<LootUICollector>();
    }

    // A member and not a local of SetUp, so the content folder lives as long as the fixture.
    Engine::Testing::TempDir dir;
};

} // namespace QuestEngine::Testing
