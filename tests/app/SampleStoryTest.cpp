#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/runtime/Content.h"
#include "engine/ui/PointerEvents.h"
#include "game/PlayerSteering.h"
#include "missions/flow/MissionsSystem.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// The whole story of the sample world played through the player's inputs only: the joystick and the
// buttons on screen, each mission done the way docs/sample-world.md tells a player.
class SampleStoryTest : public RuntimeFixture {
protected:
    static int Value(const char* path) { return Resources::Load<GameCore::IntVariable>(path)->value(); }
    static int Story() { return Value("Data/Missions/StoryMissionNumber"); }
    static std::string Running() {
        auto* system = Entity::FindByName("Missions")->GetComponentInChildren<QuestEngine::MissionsSystem>();
        if (!system || !system->Current()) return "none";
        auto* mission = dynamic_cast<Component*>(system->Current()->Current());
        return mission ? mission->entity().name() : "none";
    }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame)
            Step(1, 1.0f / 60);
        return done();
    }
    /// Walks to each target of the set in turn until the story number passes `number`.
    bool HuntTargets(PlayerSteering& steering, const char* set, int number) {
        auto* targets = Resources::Load<GameCore::TransformRuntimeSet>(set);
        for (int tries = 0; tries < 10 && Story() == number; ++tries) {
            if (targets->Count() == 0) {
                Step(30, 1.0f / 60);
                continue;
            }
            Transform* target = targets->ToArray().front();
            const int left = targets->Count();
            steering.WalkTo(runtime(), target->position(), 0.8f, 20,
                            [&] { return targets->Count() < left || Story() != number; });
            // Stay by a target that takes a while (a wolf is bitten three times).
            WaitFor([&] { return targets->Count() < left || Story() != number; }, 3);
        }
        return WaitFor([&] { return Story() == number + 1; }, 15);
    }
};

TEST_F(SampleStoryTest, APlayerCompletesTheStoryWithTheJoystickAndTheButtons) {
    StartRuntime((SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(30, 1.0f / 60);
    PlayerSteering steering;
    ASSERT_TRUE(steering.ready());
    std::vector<std::string> missions;
    auto note = [&] { missions.push_back(Running()); };

    note();
    ASSERT_TRUE(HuntTargets(steering, "Data/Missions/ForageTargets", 1)) << "apples";
    ASSERT_TRUE(WaitFor([] { return Running() == "2_Farm"; }, 10));
    note();
    ASSERT_TRUE(steering.WalkTo(runtime(), {40, 0, 0}, 0.5f, 30, [] { return Story() == 3; }));
    ASSERT_TRUE(WaitFor([] { return Running() == "3_Eat"; }, 10));
    note();
    // Berries lie about now, but the trough is at hand: two visits fill the 20 units.
    for (int visit = 0; visit < 3 && Story() == 3; ++visit) {
        steering.WalkTo(runtime(), {46, 0, 0}, 0.3f, 10, [] { return Story() == 4; });
        steering.WalkTo(runtime(), {40, 0, 0}, 0.3f, 10, [] { return Story() == 4; });
    }
    ASSERT_TRUE(WaitFor([] { return Running() == "4_Wolf"; }, 10));
    note();
    ASSERT_TRUE(HuntTargets(steering, "Data/Missions/Targets/WolfTargets", 4)) << "wolf";
    ASSERT_TRUE(WaitFor([] { return Running() == "5_Trade"; }, 10));
    note();
    ASSERT_TRUE(steering.WalkTo(runtime(), {-44, 0, 0}, 0.3f, 40));
    Step(10, 1.0f / 60);
    Entity* trade = Entity::FindByName("TradeButton");
    ASSERT_TRUE(trade && trade->activeInHierarchy());
    EXPECT_EQ(PointerEvents::Click(*trade), 1);
    ASSERT_TRUE(WaitFor([] { return Running() == "6_Upgrade"; }, 10));
    note();
    const int coins = Value("Data/Player/Coins");
    Entity* upgrade = Entity::FindByName("HungerPad")->Find("UpgradeButton");
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(PointerEvents::Click(*upgrade), 1);
    EXPECT_EQ(Value("Data/Player/Coins"), coins - 50);
    ASSERT_TRUE(WaitFor([] { return Running() == "7_Scare"; }, 10));
    note();
    ASSERT_TRUE(HuntTargets(steering, "Data/Missions/Targets/HareTargets", 7)) << "hares";
    ASSERT_TRUE(WaitFor([] { return Running() == "8_Tame"; }, 10));
    note();
    // A wild horse out in the meadow: walk up to it until the HUD offers it, then press Tame.
    auto* wild = Resources::Load<GameCore::TransformRuntimeSet>("Data/AllyInfo/FreeAllies");
    ASSERT_GT(wild->Count(), 0);
    const Vector3 horse = wild->ToArray().front()->position();
    Entity* tame = nullptr;
    ASSERT_TRUE(steering.WalkTo(runtime(), horse, 1.5f, 60, [&] {
        tame = Entity::FindByName("TameButton");
        return tame && tame->activeInHierarchy();
    })) << "the tame button shows near a wild animal";
    EXPECT_EQ(PointerEvents::Click(*tame), 1);
    ASSERT_TRUE(WaitFor([] { return Running() != "8_Tame"; }, 10));
    note();

    EXPECT_EQ(missions, (std::vector<std::string>{"1_Apples", "2_Farm", "3_Eat", "4_Wolf", "5_Trade",
                                                  "6_Upgrade", "7_Scare", "8_Tame", missions.back()}));
    // The story is over and the player has grown past level 2: a need mission (apples when hungry, an
    // upgrade when the coins allow it) or a side mission takes over.
    EXPECT_EQ(Story(), 9);
    EXPECT_GE(Value("Data/Player/Stats/Experience/PlayerLevel"), 2);
    const std::string after = missions.back();
    EXPECT_TRUE(after == "FillHunger" || after == "UpgradeStat" || after == "AppleHunt" ||
                after == "WolfHunt")
        << after;
    EXPECT_EQ(runtime().prefs().GetInt("StoryMissionNumber", 0), 9);
    EXPECT_EQ(runtime().prefs().GetInt("HungerLevel", 0), 2);
    EXPECT_EQ(Value("Data/AllyInfo/AllyCount"), 1);
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty()) << log().Messages(LogLevel::Error).front();
}

} // namespace
