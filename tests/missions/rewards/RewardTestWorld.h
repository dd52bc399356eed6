/*
 * Builds a complete small project on disk, starts the runtime on it and gives tests short access
 * to its assets and to the display. SetUp writes the assets and the scene, loads the scene, links
 * the counters to the reward types and starts recording coin changes. Tests then create rewards
 * with Reward(), move time with Run() and read balances, `landings` or IconsOut().
 */
#pragma once

#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/RectTransformVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"
#include "engine/ui/RectTransform.h"
#include "missions/rewards/RewardAnimation.h"
#include "missions/rewards/RewardType.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuestEngine::Testing {

/// A reward display on a canvas with two reward types: Coin (icon 100 px wide, counter at (500, 900))
/// and Xp (icon 60 px, counter at (-500, 900)), icons pooled under the key "RewardIcon", and a rewarded
/// button "Double" with the format "x2 {0}". The default
/// timings of the display are kept. `landings` records every change of the coin balance.
class RewardTestWorld : public Engine::Testing::RuntimeFixture {
protected:
    // The order matters: the files must exist before the runtime starts, and the scene must be
    // loaded before its counters can be looked up. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override {
        dir.Write("project.json", R"({"scenes": ["Main"]})");
        dir.Write("Resources/Data/Pool.asset.json", R"({"type": "GameCore.PoolVariable"})");
        // The key must equal the _templateKey of both reward types, as it ties a type to the
        // template its icons are made from.
        dir.Write("Resources/Data/PoolSettings.asset.json", R"({"type": "GameCore.PoolSettingsData",
            "Settings": [{"Key": "RewardIcon", "Template": {"template": "Templates/RewardIcon"}}]})");
        // Pooled copies carry the entity name "RewardIcon", which IconsOut() relies on to
        // recognise them.
        dir.Write("Templates/RewardIcon.template.json", R"({"name": "RewardIcon",
            "transform": {"type": "Engine.RectTransform"}, "components": [
              {"type": "GameCore.SpawnedObject", "pool": {"asset": "Resources/Data/Pool"}},
              {"type": "Engine.Image"},
              {"type": "QuestEngine.LootIcon", "_text": {"ref": "label"}}],
            "children": [{"id": "label", "name": "Label", "components": [{"type": "Engine.RichLabel"}]}]})");
        // Savable, so the balances are also written to the prefs; tests read the coin balance
        // there under the asset name "Coins".
        for (const char* name : {"Coins", "Experience"})
            dir.Write(std::string("Resources/Data/") + name + ".asset.json",
                      R"({"type": "GameCore.IntVariable", "isSavable": true})");
        // Both target assets are written without a value, since the counters they stand for exist
        // only once the scene is loaded.
        dir.Write("Resources/Data/CoinTarget.asset.json", R"({"type": "GameCore.RectTransformVariable"})");
        dir.Write("Resources/Data/XpTarget.asset.json", R"({"type": "GameCore.RectTransformVariable"})");
        dir.Write("Resources/Data/CoinIcon.asset.json",
                  R"({"type": "Engine.Sprite", "rect": [0, 0, 100, 100]})");
        dir.Write("Resources/Data/XpIcon.asset.json", R"({"type": "Engine.Sprite", "rect": [0, 0, 60, 60]})");
        // A reward type joins what one kind of reward needs: its icon, the balance it credits, the
        // counter its icons fly to and the pool key.
        dir.Write("Resources/Data/Coin.asset.json", R"({"type": "QuestEngine.RewardType",
            "_icon": {"asset": "Resources/Data/CoinIcon"}, "_countVariable": {"asset": "Resources/Data/Coins"},
            "_target": {"asset": "Resources/Data/CoinTarget"}, "_templateKey": "RewardIcon"})");
        dir.Write("Resources/Data/Xp.asset.json", R"({"type": "QuestEngine.RewardType",
            "_icon": {"asset": "Resources/Data/XpIcon"}, "_countVariable": {"asset": "Resources/Data/Experience"},
            "_target": {"asset": "Resources/Data/XpTarget"}, "_templateKey": "RewardIcon", "_emojiTag": "xp"})");
        dir.Write("Resources/Data/LastReward.asset.json", R"({"type": "QuestEngine.RewardCountRuntimeSet"})");
        // The background starts inactive, so a test can see the display switch it on and off.
        // RewardedButton gets only its format; its label and button are left for the component to
        // find.
        dir.Write("scenes/Main.scene.json", R"({"entities": [
            {"name": "Pool", "components": [
              {"type": "GameCore.Pool", "data": {"asset": "Resources/Data/PoolSettings"}},
              {"type": "GameCore.PoolVariableSetter", "variable": {"asset": "Resources/Data/Pool"}}]},
            {"id": "coins", "name": "CoinCounter", "transform": {"type": "Engine.RectTransform", "position": [500, 900, 0]}},
            {"id": "xp", "name": "XpCounter", "transform": {"type": "Engine.RectTransform", "position": [-500, 900, 0]}},
            {"name": "Display", "transform": {"type": "Engine.RectTransform", "position": [0, 0, 0]}, "components": [
              {"type": "QuestEngine.RewardAnimation", "back": {"ref": "back"},
               "_pool": {"asset": "Resources/Data/Pool"}, "_rewards": {"asset": "Resources/Data/LastReward"}}],
             "children": [{"id": "back", "name": "Back", "active": false}]},
            {"name": "Double", "components": [
              {"type": "Engine.Button"}, {"type": "QuestEngine.RewardedButton", "_format": "x2 {0}"}],
             "children": [{"name": "Label", "components": [{"type": "Engine.RichLabel"}]}]}]})");
        StartRuntime(dir.path().string());
        ASSERT_TRUE(runtime().LoadScene("Main"));
        // Points the target assets at the counters in the loaded scene. Both reward types refer to
        // these assets, so this must happen before a reward is shown.
        Load<GameCore::RectTransformVariable>("Data/CoinTarget")
            ->SetValue(Engine::Entity::FindByName("CoinCounter")->GetComponent<Engine::RectTransform>());
        Load<GameCore::RectTransformVariable>("Data/XpTarget")
            ->SetValue(Engine::Entity::FindByName("XpCounter")->GetComponent<Engine::RectTransform>());
        // Turns each new balance into the amount added: balances 3, 6 and 9 are recorded as 3, 3,
        // 3. With a price of 1 these are the shares of the icons in landing order.
        coins().OnValueChanged.Add([this](int value) {
            landings.push_back(value - lastCoins);
            lastCoins = value;
        });
        // Passes one frame before the test body starts.
        Step();
    }

    template <class T>
    T* Load(const char* path) {
        // Tests change fields on the result, such as a price or an icon, and count on later loads
        // of the same path giving the same object.
        return Engine::Resources::Load<T>(path);
    }
    RewardType* coin() { return Load<RewardType>("Data/Coin"); }
    RewardType* xp() { return Load<RewardType>("Data/Xp"); }
    GameCore::IntVariable& coins() { return *Load<GameCore::IntVariable>("Data/Coins"); }
    GameCore::IntVariable& experience() { return *Load<GameCore::IntVariable>("Data/Experience"); }
    // Looks the display up by name on each call and dereferences it unchecked, so the scene must
    // be loaded and the component must still exist.
    RewardAnimation& display() {
        return *Engine::Entity::FindByName("Display")->GetComponent<RewardAnimation>();
    }
    std::shared_ptr<RewardCount> Reward(RewardType* type, int count) {
        return std::make_shared<RewardCount>(type, count);
    }
    /// Icons shown now (popped and not yet returned).
    int IconsOut() {
        int out = 0;
        Engine::Entity& canvas = display().entity();
        for (size_t i = 0; i < canvas.childCount(); ++i)
            out +=
                canvas.childAt(i).activeSelf() && canvas.childAt(i).name().starts_with("RewardIcon") ? 1 : 0;
        return out;
    }
    /// Runs `seconds` of frames of 0.05 s.
    void Run(float seconds) { Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    Engine::Testing::TempDir dir;
    // Tests may clear this between cases. `lastCoins` must keep its value then, or the next
    // difference would include the whole earlier balance.
    std::vector<int> landings;
    int lastCoins = 0;
};

} // namespace QuestEngine::Testing
