#include "GameCore/events/GameEvent.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "RuntimeFixture.h"
#include "allies/roster/AllyInfo.h"
#include "allies/spawning/AllyNavigationMover.h"
#include "allies/spawning/AllyPathNavigation.h"
#include "allies/taming/AllyAgent.h"
#include "allies/taming/AllyController.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/packages/NpcAgent.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/runtime/Content.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The sample world over a store file, started again on the same file for each run, as the program is.
class SampleFamilyTest : public Testing::RuntimeFixture {
protected:
    /// A new program run on the store: the old runtime goes away (and saves) first. Returns in the
    /// frame the family spawner had its first frame; the player stands still without input.
    void StartRun() {
        runtime_.reset();
        auto clock = std::make_unique<ManualClock>(DateTime(2026, 3, 14, 9, 30, 0));
        clock_ = clock.get();
        Runtime::Options options;
        options.contentRoot = (Testing::SourceDir() / "content").string();
        options.prefs = OpenPrefsFile((data.path() / "prefs.sqlite").string());
        options.clock = std::move(clock);
        options.seed = 12345;
        runtime_ = std::make_unique<Runtime>(std::move(options));
        ASSERT_TRUE(runtime().LoadScene("Game")) << ::testing::PrintToString(log().Messages(LogLevel::Error));
        player = Entity::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        for (int frame = 0; frame < 30 && Named("Ally_").empty(); ++frame)
            Step(1, 1.0f / 60);
    }

    /// Root and nested entities whose name starts with `prefix`.
    std::vector<Entity*> Named(const std::string& prefix) {
        std::vector<Entity*> found;
        std::vector<Entity*> stack = runtime().activeScene().GetRootGameObjects();
        while (!stack.empty()) {
            Entity* e = stack.back();
            stack.pop_back();
            if (e->name().rfind(prefix, 0) == 0) found.push_back(e);
            for (size_t i = 0; i < e->childCount(); ++i)
                stack.push_back(&e->childAt(i));
        }
        return found;
    }

    /// Metres between two points on the ground plane (the terrain is not flat).
    static float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    static GameCore::TransformRuntimeSet& Set(const char* path) {
        return *Resources::Load<GameCore::TransformRuntimeSet>(path);
    }

    Testing::TempDir data;
    Entity* player = nullptr;
};

// A wild animal of the family spawner is tamed through the tame request the HUD's button raises; the
// program stops and starts again on the same store, and the partner is back at home, following the
// player, with one wild animal fewer in the world.
TEST_F(SampleFamilyTest, ATamedPartnerIsAtHomeFollowingThePlayerAfterARestart) {
    StartRun();
    const std::vector<Entity*> wild = Named("Ally_Free");
    ASSERT_EQ(wild.size(), 3u) << "three free partner slots";
    EXPECT_EQ(Set("Data/AllyInfo/FreeAllies").Count(), 3);
    EXPECT_TRUE(Named("Ally_Tamed").empty());
    Step(10, 1.0f / 60);
    const Vector3 worldPoints[] = {{-60, 0, 40}, {60, 0, -40}, {-70, 0, -60},
                                   {30, 0, -60}, {70, 0, 50},  {-45, 0, -20}};
    for (Entity* w : wild) {
        float nearest = 1e9f;
        for (const Vector3& point : worldPoints)
            nearest = std::min(nearest, Flat(w->transform().position(), point));
        EXPECT_LT(nearest, 0.5f) << "a wild ally stays where it was put: "
                                 << w->transform().position().ToString();
    }

    Entity* deer = wild.front();
    player->transform().SetPosition(deer->transform().position() + Vector3(2, 0, 0));
    Step(60, 1.0f / 60);
    auto* controller =
        Entity::FindByName("PlayerAllyControl")->childAt(0).GetComponent<QuestEngine::AllyController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->DetectedAlly(), deer->GetComponent<QuestEngine::AllyAgent>());
    Resources::Load<GameCore::GameEvent>("Data/AllyInfo/Events/TameRequested")->Raise();
    ASSERT_TRUE(deer->GetComponent<QuestEngine::AllyAgent>()->IsTamed());
    EXPECT_TRUE(Set("Data/AllyInfo/TamedAllies").Contains(&deer->transform()));
    const std::string name = deer->GetComponent<NpcAgent>()->healthBar().name;
    EXPECT_FALSE(name.empty());

    StartRun();
    const std::vector<Entity*> partners = Named("Ally_Tamed");
    ASSERT_EQ(partners.size(), 1u);
    Entity& partner = *partners.front();
    EXPECT_TRUE(Set("Data/AllyInfo/TamedAllies").Contains(&partner.transform()));
    EXPECT_EQ(partner.GetComponent<NpcAgent>()->healthBar().name, name);
    EXPECT_EQ(Named("Ally_Free").size(), 2u);
    EXPECT_EQ(Set("Data/AllyInfo/FreeAllies").Count(), 2);

    const Vector3 homes[] = {{-8, 0, -16}, {8, 0, -17}, {-2, 0, -22}};
    const Vector3 start = partner.transform().position();
    float nearestHome = 1e9f;
    for (const Vector3& home : homes)
        nearestHome = std::min(nearestHome, Flat(start, home));
    EXPECT_LT(nearestHome, 2.0f) << "at home: " << start.ToString();

    const float before = Vector3::Distance(start, player->transform().position());
    Step(600, 1.0f / 60);
    EXPECT_EQ(partner.GetComponent<NpcAgent>()->followerTarget(), &player->transform());
    const float after = Vector3::Distance(partner.transform().position(), player->transform().position());
    EXPECT_GT(before, 6.0f);
    EXPECT_LT(after, 5.0f) << "it came to the player";

    // The hearts show the way from the player to the nearest wild animal.
    auto* navigation =
        Entity::FindByName("AllyPathNavigation")->GetComponent<QuestEngine::AllyPathNavigation>();
    ASSERT_NE(navigation, nullptr);
    GameCore::SpawnedObject* hearts = navigation->_pathNavigatorObject.get();
    ASSERT_NE(hearts, nullptr);
    Transform* target = hearts->GetComponent<QuestEngine::AllyNavigationMover>()->_currentTarget.get();
    EXPECT_TRUE(target && Set("Data/AllyInfo/FreeAllies").Contains(target));
}

} // namespace
