#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Clock.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"
#include "progression/loot/GameEventLoot.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

std::unique_ptr<Runtime> StartSample(const Engine::Testing::TempDir& data) {
    Runtime::Options options;
    options.contentRoot = (Engine::Testing::SourceDir() / "content").string();
    options.prefs = OpenPrefsFile((data.path() / "prefs.sqlite").string());
    options.clock = std::make_unique<ManualClock>(DateTime(2026, 3, 14, 9, 30, 0));
    options.seed = 7;
    return std::make_unique<Runtime>(std::move(options));
}

int Stored(const char* path) {
    return Resources::Load<GameCore::IntVariable>(path)->value();
}

// The player walks through the sample world's loot corner: an apple, a coin bag, another apple and an
// apple trader, each a physics trigger.
TEST(LootContent, PickUpsAndATradeFlyTheirRewardsIntoTheStoredBalance) {
    Engine::Testing::RegisterTypesOnce();
    Engine::Testing::TempDir data;
    int coinsAfter = 0;
    {
        std::unique_ptr<Runtime> runtime = StartSample(data);
        ASSERT_TRUE(runtime->LoadScene("Game"));
        // The mission chain pays for pick-ups and puts more apples on the way; only the corner is counted.
        Entity::FindByName("MissionChain")->SetActive(false);
        std::vector<QuestEngine::Loot*> picked;
        auto* lootEvent = Resources::Load<QuestEngine::GameEventLoot>("Data/Loot/LootPickuped");
        Entity* listener = Entity::Create("Recorder");
        listener->SetActive(false);
        auto* record = listener->AddComponent<QuestEngine::GameEventListenerLoot>();
        record->Event = lootEvent;
        record->Responce.AddListener([&](QuestEngine::Loot* loot) { picked.push_back(loot); });
        listener->SetActive(true);

        const int coinsBefore = Stored("Data/Player/Coins");
        for (int i = 0; i < 10 * 60; ++i)
            runtime->Step(1.0f / 60.0f);
        auto* apple = Resources::Load<QuestEngine::Loot>("Data/Loot/Apple");
        auto* bag = Resources::Load<QuestEngine::Loot>("Data/Loot/CoinBag");
        EXPECT_EQ(picked, (std::vector<QuestEngine::Loot*>{apple, bag, apple}));
        // 25 coins from the bag, 2 apples traded at a rate of 2 for 1 coin.
        EXPECT_EQ(Stored("Data/Player/Coins") - coinsBefore, 26);
        EXPECT_EQ(Stored("Data/Loot/Apples"), 1);
        coinsAfter = Stored("Data/Player/Coins");
    }
    {
        std::unique_ptr<Runtime> runtime = StartSample(data);
        ASSERT_TRUE(runtime->LoadScene("Game"));
        EXPECT_EQ(Stored("Data/Player/Coins"), coinsAfter);
        EXPECT_EQ(Stored("Data/Loot/Apples"), 1);
    }
}

} // namespace
