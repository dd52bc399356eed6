#include "allies/spawning/AllyPathNavigation.h"

#include "GameCore/pool/PoolVariable.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/TransformVariable.h"
#include "RuntimeFixture.h"
#include "allies/spawning/AllyNavigationMover.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;

// Flat ground of 100 m around the origin, a pool whose "AllyNavigationHearts" key makes navigators
// walking at 10 m/s, the player at the origin facing +z, a deer 30 m ahead in the target set, and the
// path navigation (inactive until `Begin`) with its anchor.
class AllyPathNavigationTest : public Engine::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        dir.Write("project.json", R"({"scenes": ["Main"]})");
        dir.Write("Resources/Data/Pool.asset.json", R"({"type": "GameCore.PoolVariable"})");
        dir.Write("Resources/Data/Player.asset.json", R"({"type": "GameCore.TransformVariable"})");
        dir.Write("Resources/Data/Targets.asset.json", R"({"type": "GameCore.TransformRuntimeSet"})");
        dir.Write("Resources/Data/PoolSettings.asset.json", R"({"type": "GameCore.PoolSettingsData",
            "Settings": [{"Key": "AllyNavigationHearts", "Template": {"template": "Templates/Hearts"},
                          "startCount": 1}]})");
        dir.Write("Templates/Hearts.template.json", R"({"name": "Hearts", "components": [
            {"type": "GameCore.SpawnedObject", "pool": {"asset": "Resources/Data/Pool"}},
            {"type": "Engine.NavMeshAgent", "speed": 10},
            {"type": "QuestEngine.AllyNavigationMover", "_player": {"asset": "Resources/Data/Player"}}]})");
        dir.Write("scenes/Main.scene.json", R"({"entities": [
            {"name": "Ground", "transform": {"position": [-50, 0, -50]},
             "components": [{"type": "Engine.Terrain", "size": [100, 10, 100]}]},
            {"name": "Pool", "components": [
              {"type": "GameCore.Pool", "data": {"asset": "Resources/Data/PoolSettings"}},
              {"type": "GameCore.PoolVariableSetter", "variable": {"asset": "Resources/Data/Pool"}}]},
            {"id": "player", "name": "Player"},
            {"name": "Deer", "transform": {"position": [0, 0, 30]}},
            {"name": "Navigation", "active": false, "components": [
              {"type": "QuestEngine.AllyPathNavigation", "_targetAnchor": {"ref": "anchor"},
               "_pool": {"asset": "Resources/Data/Pool"}, "_targets": {"asset": "Resources/Data/Targets"},
               "_player": {"ref": "player"}}],
             "children": [{"id": "anchor", "name": "Anchor"}]}]})");
        StartRuntime(dir.path().string());
        ASSERT_TRUE(runtime().LoadScene("Main"));
        Engine::Resources::Load<GameCore::TransformVariable>("Data/Player")
            ->SetValue(&Find("Player").transform());
        Engine::Resources::Load<GameCore::TransformRuntimeSet>("Data/Targets")
            ->Add(&Find("Deer").transform());
        Step();
    }

    /// The entity of that name, active or not (depth first from the scene's roots).
    Engine::Entity& Find(const std::string& name) {
        std::vector<Engine::Entity*> stack = runtime().activeScene().GetRootGameObjects();
        while (!stack.empty()) {
            Engine::Entity* e = stack.back();
            stack.pop_back();
            if (e->name() == name) return *e;
            for (size_t i = 0; i < e->childCount(); ++i)
                stack.push_back(&e->childAt(i));
        }
        ADD_FAILURE() << "no entity " << name;
        return *Engine::Entity::Create(name);
    }
    /// Starts the navigation; its first navigator is out on return.
    QuestEngine::AllyPathNavigation& Begin(float spawnDuration) {
        auto* navigation = Find("Navigation").GetComponent<QuestEngine::AllyPathNavigation>();
        navigation->_spawnDuration = spawnDuration;
        Find("Navigation").SetActive(true);
        Step();
        return *navigation;
    }
    /// Runs frames of 0.1 s until `seconds` have passed.
    void Run(float seconds) { Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    Engine::Testing::TempDir dir;
};

// A navigator starts one unit ahead of the player, walks to the nearest target, which carries the
// anchor, and goes back to the pool after its travel time in real time (here with the game paused).
TEST_F(AllyPathNavigationTest, ANavigatorWalksToTheNearestTargetForItsTravelTime) {
    QuestEngine::AllyPathNavigation& navigation = Begin(3);
    GameCore::SpawnedObject* navigator = navigation._pathNavigatorObject.get();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->Key(), "AllyNavigationHearts");
    EXPECT_EQ(navigator->transform().parent(), &navigation.transform());
    EXPECT_LT(Vector3::Distance(navigator->transform().position(), {0, 0, 1}), 0.5f);
    EXPECT_EQ(navigator->GetComponent<QuestEngine::AllyNavigationMover>()->_currentTarget.get(),
              &Find("Deer").transform());
    Engine::Entity& anchor = Find("Anchor");
    EXPECT_EQ(anchor.transform().parent(), &Find("Deer").transform());
    EXPECT_EQ(anchor.transform().localPosition(), Vector3::zero());

    const float elapsed = navigation._elapsedTime;
    Engine::Time::SetTimeScale(0);
    Run(2.7f); // 29 m at 10 m/s
    EXPECT_FALSE(navigator->isFree());
    Run(0.4f);
    EXPECT_TRUE(navigator->isFree());
    EXPECT_EQ(navigation._pathNavigatorObject.get(), nullptr);
    EXPECT_EQ(navigation._elapsedTime, elapsed) << "no scaled time passed, so nothing else was sent";
}

// A navigator returned early (the component disabled) and sent again keeps only its new return: the
// old timer does not cut the new trip short.
TEST_F(AllyPathNavigationTest, AnEarlyReturnCancelsTheTimedOne) {
    QuestEngine::AllyPathNavigation& navigation = Begin(100);
    GameCore::SpawnedObject* navigator = navigation._pathNavigatorObject.get();
    ASSERT_NE(navigator, nullptr);
    Run(0.5f);
    navigation.SetEnabled(false);
    EXPECT_TRUE(navigator->isFree());
    EXPECT_FALSE(Find("Anchor").activeSelf());
    EXPECT_EQ(Find("Anchor").transform().parent(), &navigation.transform());
    navigation.SetEnabled(true);
    EXPECT_TRUE(Find("Anchor").activeSelf());
    navigation.DoNavigation();
    ASSERT_EQ(navigation._pathNavigatorObject.get(), navigator) << "the pool hands out the same one";

    Run(2.7f); // past the first trip's end
    EXPECT_FALSE(navigator->isFree());
    Run(0.4f);
    EXPECT_TRUE(navigator->isFree());

    // The next send takes the last navigator back first: one is out at a time.
    navigation.DoNavigation();
    navigation.DoNavigation();
    EXPECT_FALSE(navigator->isFree());
    EXPECT_EQ(navigation.transform().childCount(), 1);
}

TEST_F(AllyPathNavigationTest, TheAnchorOutlivesItsTarget) {
    QuestEngine::AllyPathNavigation& navigation = Begin(100);
    ASSERT_EQ(Find("Anchor").transform().parent(), &Find("Deer").transform());
    Engine::Destroy(&Find("Deer"));
    Step();
    Engine::Entity* anchor = Engine::Entity::FindByName("Anchor");
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->transform().parent(), &navigation.transform());
    EXPECT_EQ(Engine::Entity::FindByName("Deer"), nullptr);
}

TEST_F(AllyPathNavigationTest, NoMeshAheadOfThePlayerSendsNothing) {
    Find("Player").transform().SetPosition({0, 0, 80});
    QuestEngine::AllyPathNavigation& navigation = Begin(100);
    EXPECT_EQ(navigation._pathNavigatorObject.get(), nullptr);
    EXPECT_EQ(Engine::Resources::Load<GameCore::PoolVariable>("Data/Pool")
                  ->value()
                  ->FreeCount(QuestEngine::AllyPathNavigation::NavigatorKey),
              1);
}

} // namespace
