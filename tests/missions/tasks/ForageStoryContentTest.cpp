#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RichLabel.h"
#include "missions/flow/AMonoTask.h"
#include "progression/stats/StatType.h"
#include "spawning/SpawningWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

/// The sample world's forage story (collect apples, reach the pond, eat) on flat ground, with the mission
/// box and the reward display of the sample, and a player the test walks frame by frame.
class ForageStory : public Brindle::Testing::SpawningWorld {
protected:
    void SetUp() override {
        StartRuntime((Testing::SourceDir() / "content").string());
        SpawningWorld::SetUp();
        BuildGround();
        player = &MakePlayer();
        player->entity().AddComponent<Rigidbody>()->SetIsKinematic(true);
        player->entity().AddComponent<SphereCollider>()->SetRadius(0.5f);
        Resources::Load<GameCore::TransformVariable>("Data/Player/PlayerTransform")->SetValue(player);
        // The loot corner brings the reward display; its own pick-ups lie far off the player's way.
        for (auto [path, where] : {std::pair{"Templates/Hud/MissionHud", Vector3::zero()},
                                   std::pair{"Templates/Loot/LootCorner", Vector3(60, 0, -60)},
                                   std::pair{"Templates/Missions/ForageStory", Vector3::zero()}}) {
            Entity* source = runtime().content().LoadTemplate(path);
            ASSERT_NE(source, nullptr) << path;
            Instantiate(*source, where, Quaternion::identity());
        }
        apples = Resources::Load<GameCore::TransformRuntimeSet>("Data/Missions/ForageTargets");
        ASSERT_NE(apples, nullptr);
    }

    static int Value(const char* path) { return Resources::Load<GameCore::IntVariable>(path)->value(); }
    static AMonoTask* Task(const char* name) {
        Entity* task = Entity::FindByName("ForageMissions")->Find(std::string("Forage/Forage/") + name);
        return task ? task->GetComponent<AMonoTask>() : nullptr;
    }

    /// The running tasks, by entity name.
    static std::vector<std::string> Running() {
        std::vector<std::string> names;
        for (const char* name : {"1_Apples", "2_Pond", "3_Eat"}) {
            AMonoTask* task = Task(name);
            if (!task) ADD_FAILURE() << "no task " << name;
            if (task && task->running()) names.emplace_back(name);
        }
        return names;
    }

    /// One frame of a sixtieth of a second, noting each new text of the mission box.
    void Frame() {
        Step(1, 1.0f / 60);
        const std::string text =
            Entity::FindByName("MissionMiniBox")->Find("Text")->GetComponent<RichLabel>()->text();
        if (texts.empty() || texts.back() != text) texts.push_back(text);
    }

    /// Walks the player at 4 m/s toward `goal` until `done` holds (at most 30 s).
    template <class Done>
    bool WalkTo(Transform& goal, Done done) {
        for (int frame = 0; frame < 60 * 30; ++frame) {
            if (done()) return true;
            Vector3 way = goal.position() - player->position();
            way.y = 0;
            const float step = 4.0f / 60;
            const float length = way.magnitude();
            player->SetPosition(length <= step ? Vector3(goal.position().x, 0, goal.position().z)
                                               : player->position() + way * (step / length));
            Frame();
        }
        return done();
    }

    void Wait(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            Frame();
    }

    Transform* player = nullptr;
    GameCore::TransformRuntimeSet* apples = nullptr;
    std::vector<std::string> texts;
};

TEST_F(ForageStory, AScriptedPlayerCollectsReachesAndEatsAndIsPaidForEachTask) {
    const int coins = Value("Data/Player/Coins");
    ASSERT_EQ(Value("Data/Player/Stats/Experience/PlayerLevel"), 1);
    ASSERT_EQ(Value("Data/Player/Stats/Experience/CurrentExperience"), 0);

    Wait(0.5f);
    EXPECT_EQ(Running(), std::vector<std::string>{"1_Apples"});
    ASSERT_EQ(apples->Count(), 2) << "the collect task spawns its two apples";

    // Collect: walk to each apple in turn; touching it picks it up.
    for (int left = 2; left > 0; --left) {
        Transform* apple = apples->ToArray().front();
        ASSERT_TRUE(WalkTo(*apple, [&] { return apples->Count() < left; }));
    }
    Wait(3);
    EXPECT_EQ(Value("Data/Player/Coins"), coins + 5);
    EXPECT_EQ(Running(), std::vector<std::string>{"2_Pond"});

    // Reach: the pond.
    Transform& pond = Entity::FindByName("Pond")->transform();
    ASSERT_TRUE(WalkTo(pond, [] { return !Task("2_Pond")->running(); }));
    Wait(5); // the experience flies to the level bar
    EXPECT_EQ(Value("Data/Player/Stats/Experience/CurrentExperience"), 6);
    EXPECT_EQ(Running(), std::vector<std::string>{"3_Eat"});

    // Fill: eating raises hunger past the goal of 20.
    Resources::Load<StatType>("Data/Player/Stats/Hunger")->Increace(12.0f);
    Wait(0.5f);
    EXPECT_EQ(Running(), std::vector<std::string>{"3_Eat"});
    Resources::Load<StatType>("Data/Player/Stats/Hunger")->Increace(12.0f);
    Wait(10); // two rewards, shown one after the other
    EXPECT_TRUE(Running().empty());

    // 5 + 8 coins in all; 6 + 6 experience fill level 1 (10) once: level 2 keeps the excess.
    EXPECT_EQ(Value("Data/Player/Coins"), coins + 13);
    EXPECT_EQ(Value("Data/Player/Stats/Experience/PlayerLevel"), 2);
    EXPECT_EQ(Value("Data/Player/Stats/Experience/CurrentExperience"), 2);
    // The last apple shows 2/2 and hands over to the next task within the same frame.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Collect apples 0/2", "Collect apples 1/2", "Go to the pond",
                                        "Fill  Hunger 0/20", "Fill  Hunger 12/20", "Fill  Hunger 24/20"}));
}

} // namespace
