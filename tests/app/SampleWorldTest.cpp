/*
 * Loads the sample content inside the test process and checks it on three levels: the content's
 * own error check, the world that stands after two seconds of game time, and whether a repeated
 * run ends the same. The scene tests start the runtime, load the scene and step frames before they
 * look anything up, because much of the world appears only once frames run. For the repeat check,
 * one helper steers the player and flattens the entity tree into text, so that two whole worlds
 * can be compared as strings.
 */
#include "RuntimeFixture.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Terrain.h"
#include "engine/runtime/Content.h"
#include "engine/ui/RichLabel.h"
#include "game/PlayerSteering.h"
#include "missions/flow/MissionsSystem.h"
#include "spawning/spawners/Spawner.h"
#include "world/waypoints/Explorer.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class SampleWorldTest : public RuntimeFixture {
protected:
    // Runs the sample world for `frames`, the player holding the stick north-east for the first half,
    // and returns a text of every entity's name and pose.
    std::string RunAndDescribe(int frames) {
        // One test calls this twice, so each call starts the runtime and loads the scene itself
        // instead of going on from the world before.
        StartRuntime((SourceDir() / "content").string());
        EXPECT_TRUE(runtime().LoadScene("Game"));
        Step(1, 1.0f / 60.0f);
        // Made only after a first frame, which is when the HUD is put in place.
        PlayerSteering steering;
        EXPECT_TRUE(steering.ready());
        for (int frame = 0; frame < frames; ++frame) {
            // The target is taken anew from the player's position each frame, so it stays one unit
            // ahead on both axes and is never reached. With 600 frames, the stick is held in
            // frames 0 to 299 and released from 300 on.
            if (frame < frames / 2)
                steering.Toward(steering.position() + Vector3(1, 0, 1));
            else
                steering.Release();
            Step(1, 1.0f / 60.0f);
        }
        std::string state;
        // Walks the tree depth first with its own stack, last sibling first. The order follows the
        // scene's, so entities that come out in another order also make the texts differ.
        std::vector<Entity*> stack = runtime().activeScene().GetRootGameObjects();
        while (!stack.empty()) {
            Entity* e = stack.back();
            stack.pop_back();
            const Vector3 p = e->transform().position();
            const Quaternion r = e->transform().rotation();
            // Pooled clones are named after their run-time id, which differs from run to run in one process.
            std::string name = e->name();
            const std::string id = std::to_string(e->instanceId());
            // With id 57, "Deer57" becomes "Deer", while a name that is nothing but the id is kept
            // whole.
            if (name.size() > id.size() && name.ends_with(id)) name.resize(name.size() - id.size());
            state += name + " " + p.ToString() + " " + r.ToString() + "\n";
            for (size_t i = 0; i < e->childCount(); ++i)
                stack.push_back(&e->childAt(i));
        }
        return state;
    }
};

// Needs the runtime but no scene. Failures are added without stopping, so one run reports all the
// errors found.
TEST_F(SampleWorldTest, ContentHasNoErrors) {
    StartRuntime((SourceDir() / "content").string());
    for (const ContentError& e : runtime().content().CheckAll())
        ADD_FAILURE() << e.ToString();
}

// The scene holds the ground and the anchors; its first frame puts the HUD, the missions, the market,
// the player's combat gear and the meta panels in place from their templates, and the wildlife ring
// fills around the player.
TEST_F(SampleWorldTest, TheWorldAssemblesItselfOnTheGroundFromItsTemplates) {
    StartRuntime((SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(120, 1.0f / 60.0f);

    auto* terrain = Entity::FindByName("Ground")->GetComponent<Terrain>();
    EXPECT_EQ(terrain->size().x, 256);
    EXPECT_EQ(terrain->size().z, 256);
    NavMeshHit hit;
    // These points must have walkable ground within half a unit. The asserts stop the test on a
    // miss, before `hit` is read.
    for (const Vector3 where :
         {Vector3(0, 0, 0), Vector3(40, 0, 0), Vector3(-50, 0, 0), Vector3(-20, 0, -40)}) {
        ASSERT_TRUE(NavMesh::SamplePosition(where, hit, 0.5f)) << where.ToString();
        EXPECT_NEAR(hit.position.y, 0, 0.3f) << "the middle of the map is flat";
    }
    ASSERT_TRUE(NavMesh::SamplePosition({110, 20, 110}, hit, 25)) << "the hills are walkable";
    // From height 20, a search radius of 25 could also reach flat ground at height 0, so this
    // check is what shows that a hill was found.
    EXPECT_GT(hit.position.y, 2);

    for (auto [anchor, part] : {std::pair{"Missions", "Missions"}, std::pair{"Hud", "MissionMiniBox"},
                                std::pair{"Hud", "HungerPad"}, std::pair{"Market", "AppleTrader"},
                                std::pair{"PlayerCombatGear", "Sight"}, std::pair{"Meta", "Buy"}}) {
        Entity* holder = Entity::FindByName(anchor);
        ASSERT_NE(holder, nullptr) << anchor;
        bool found = false;
        // Every entity has a transform, so this goes through the whole subtree and finds the part
        // at any depth.
        for (Transform* t : holder->GetComponentsInChildren<Transform>(true))
            found = found || t->entity().name() == part;
        EXPECT_TRUE(found) << part << " under " << anchor;
    }
    auto* system = Entity::FindByName("Missions")->GetComponentInChildren<QuestEngine::MissionsSystem>();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->Current(), nullptr);
    EXPECT_EQ(system->Current()->entity().name(), "Story");
    // The mission comes back as a type that doesn't give its entity, hence the cast. A null
    // mission stays null through it, so the assert below covers both cases.
    auto* mission = dynamic_cast<Component*>(system->Current()->Current());
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->entity().name(), "1_Apples");

    auto* wildlife = Entity::FindByName("Wildlife")->GetComponent<Brindle::Spawner>();
    EXPECT_EQ(wildlife->_spawnedObject.size(), 12u);
    const Vector3 player = Entity::FindWithTag("Player")->transform().position();
    for (const Ref<Entity>& animal : wildlife->_spawnedObject)
        EXPECT_LE(Vector3::Distance(animal->transform().position(), player), 51) << animal->name();
    EXPECT_EQ(Entity::FindByName("Npcs")->childCount(), 20u);

    // The HUD shows the stats and the balance from the first frames on.
    auto text = [](const char* path) {
        // The anchor loop has already asserted that the HUD exists. A wrong path or absent label
        // gives "missing", which shows up in the failed comparison instead of crashing the test.
        Entity* shown = Entity::FindByName("Hud")->Find(path);
        const RichLabel* label = shown ? shown->GetComponentInChildren<RichLabel>() : nullptr;
        return label ? label->text() : std::string("missing");
    };
    EXPECT_EQ(text("HealthBar/Value"), "100/100");
    EXPECT_EQ(text("EnergyBar/Value"), "80/100");
    EXPECT_EQ(Entity::FindByName("CoinCounter")->GetComponent<RichLabel>()->text(), "0");
    // The streamed part is evaluated only on failure, so `front()` is never called on an empty
    // list.
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty()) << log().Messages(LogLevel::Error).front();
}

TEST_F(SampleWorldTest, ARunOfTheSamePlayerInputIsDeterministic) {
    const std::string first = RunAndDescribe(600);
    const std::string second = RunAndDescribe(600);
    EXPECT_EQ(first, second);
    // Two equal texts prove little if the world stayed empty, so the wildlife has to appear in
    // them.
    EXPECT_NE(first.find("Deer"), std::string::npos);
}

} // namespace
