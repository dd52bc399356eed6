#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Clock.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/PointerEvents.h"
#include "game/PlayerSteering.h"
#include "progression/loot/GameEventLoot.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

// The story is over (the exploration mission runs and drops nothing), so only the market's loot lies about.
std::unique_ptr<Runtime> StartSample(const Engine::Testing::TempDir& data) {
    Runtime::Options options;
    options.contentRoot = (Engine::Testing::SourceDir() / "content").string();
    options.prefs = OpenPrefsFile((data.path() / "prefs.sqlite").string());
    options.prefs->SetInt("StoryMissionNumber", 9);
    options.clock = std::make_unique<ManualClock>(DateTime(2026, 3, 14, 9, 30, 0));
    options.seed = 7;
    return std::make_unique<Runtime>(std::move(options));
}

int Stored(const char* path) {
    return Resources::Load<GameCore::IntVariable>(path)->value();
}

// The player walks through the sample world's market, west to east: an apple, a coin bag, another apple,
// each a physics trigger, and the apple trader, whose button it then clicks.
TEST(LootContent, PickUpsAndATradeFlyTheirRewardsIntoTheStoredBalance) {
    Engine::Testing::RegisterTypesOnce();
    Engine::Testing::TempDir data;
    int coinsAfter = 0;
    {
        std::unique_ptr<Runtime> runtime = StartSample(data);
        ASSERT_TRUE(runtime->LoadScene("Game"));
        // Gifts would turn up on the way; only the market is counted.
        Entity::FindByName("Gifts")->SetActive(false);
        std::vector<QuestEngine::Loot*> picked;
        auto* lootEvent = Resources::Load<QuestEngine::GameEventLoot>("Data/Loot/LootPickuped");
        Entity* listener = Entity::Create("Recorder");
        listener->SetActive(false);
        auto* record = listener->AddComponent<QuestEngine::GameEventListenerLoot>();
        record->Event = lootEvent;
        record->Responce.AddListener([&](QuestEngine::Loot* loot) { picked.push_back(loot); });
        listener->SetActive(true);

        const int coinsBefore = Stored("Data/Player/Coins");
        const int applesBefore = Stored("Data/Loot/Apples");
        runtime->Step(1.0f / 60.0f);
        Engine::Testing::PlayerSteering steering;
        ASSERT_TRUE(steering.WalkTo(*runtime, {-10, 0, -10}, 0.5f, 10));
        ASSERT_TRUE(steering.WalkTo(*runtime, {-58, 0, 0}, 0.5f, 20));
        ASSERT_TRUE(steering.WalkTo(*runtime, {-44, 0, 0}, 0.3f, 10));
        auto* apple = Resources::Load<QuestEngine::Loot>("Data/Loot/Apple");
        auto* bag = Resources::Load<QuestEngine::Loot>("Data/Loot/CoinBag");
        EXPECT_EQ(picked, (std::vector<QuestEngine::Loot*>{apple, bag, apple}));
        EXPECT_EQ(Stored("Data/Loot/Apples"), applesBefore + 2);
        runtime->Run(1.0f);
        Entity* button = Entity::FindByName("TradeButton");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->activeInHierarchy()) << "the trade button shows at the trader";
        EXPECT_EQ(PointerEvents::Click(*button), 1);
        EXPECT_FALSE(button->activeSelf());
        runtime->Run(5.0f);
        // 25 coins from the bag, and 2 apples traded at a rate of 2 for 1 coin (the trader takes as many
        // apples as it pays coins).
        EXPECT_EQ(Stored("Data/Player/Coins") - coinsBefore, 25 + 1);
        EXPECT_EQ(Stored("Data/Loot/Apples"), applesBefore + 1);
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
