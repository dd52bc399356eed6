#include "SpawningWorld.h"
#include "engine/runtime/Content.h"
#include "spawning/pool/Pool.h"
#include "spawning/spawners/Spawner.h"

#include <gtest/gtest.h>
#include <unordered_map>

namespace Brindle {
namespace {

using Engine::Entity;
using Engine::Vector3;

class SpawningContentTest : public Testing::SpawningWorld {};

// A 300 m meadow with a baked navigation mesh; the player walks a straight line for a minute while the
// spawner keeps its ring filled from the pool.
TEST_F(SpawningContentTest, TheRingFollowsAWalkingPlayerFromThePool) {
    Engine::Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Meadow"]})");
    dir.Write("Resources/Brindle.asset.json", R"({"type": "Brindle.SpawnerProxy"})");
    dir.Write("Templates/Deer.template.json",
              R"({"name": "Deer", "components": [{"type": "Brindle.Poolable"}]})");
    dir.Write("scenes/Meadow.scene.json", R"({"entities": [
        {"name": "Ground", "transform": {"position": [-150, 0, -150]},
         "components": [{"type": "Engine.Terrain", "size": [300, 10, 300]}]},
        {"id": "player", "name": "Player", "tag": "Player", "transform": {"position": [-100, 0, 0]}},
        {"name": "World", "components": [{"type": "Brindle.Spawner", "id": "spawner", "_maxCount": 15,
          "_target": {"ref": "player"}, "_templates": [{"template": "Templates/Deer"}]}]}]})");
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Meadow"));

    Engine::Transform& player = Entity::FindWithTag("Player")->transform();
    auto* spawner = Entity::FindByName("World")->GetComponent<Spawner>();
    player.SetForward(Vector3::right());
    std::unordered_map<int, Vector3> lastSeen; // by clone id
    int recycled = 0;
    const float speed = 3.0f; // 180 m in 60 s
    for (int frame = 0; frame < 60 * 50; ++frame) {
        player.SetPosition(player.position() + Vector3::right() * (speed * 0.02f));
        Step(1);
        for (const auto& e : spawner->_spawnedObject) {
            const Vector3 at = e->transform().position();
            const auto [known, added] = lastSeen.try_emplace(e->instanceId(), at);
            if (!added && FlatDistance(known->second, at) > 1.0f) ++recycled; // the deer do not walk
            known->second = at;
        }
        if (frame % 50 == 1) { // just after each check
            ASSERT_EQ(spawner->_spawnedObject.size(), 15u) << "frame " << frame;
            for (const auto& e : spawner->_spawnedObject) {
                ASSERT_TRUE(e->activeInHierarchy());
                EXPECT_LE(FlatDistance(e->transform().position(), player.position()), 50.0f + speed + 0.5f);
            }
        }
    }
    EXPECT_GT(player.position().x, 75.0f);
    Engine::NavMeshHit hit;
    EXPECT_TRUE(Engine::NavMesh::SamplePosition({140, 0, 140}, hit, 1)); // the whole meadow is on the mesh
    // Every despawned clone was reused: the pool never made more clones than the ring holds.
    EXPECT_GT(recycled, 30);
    EXPECT_EQ(lastSeen.size(), 15u);
    EXPECT_EQ(Pool::KnownCount(), 15);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Warning).empty());
}

} // namespace
} // namespace Brindle
