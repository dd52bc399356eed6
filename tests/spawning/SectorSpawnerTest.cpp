/*
 * Checks that SectorSpawner places plain, unpooled instances in a sector in front of the player
 * and returns just those it managed to place. The player is set as a constant on the spawner, and
 * moving or destroying it drives the failure cases.
 */
#include "spawning/spawners/SectorSpawner.h"

#include "SpawningWorld.h"
#include "spawning/pool/Pool.h"

#include <gtest/gtest.h>

namespace QuestEngine {
namespace {

using Engine::Entity;
using Engine::Vector3;

class SectorSpawnerTest : public Brindle::Testing::SpawningWorld {
protected:
    SectorSpawner& MakeSpawner(Engine::Transform* player) {
        auto* spawner = Entity::Create("Targets")->AddComponent<SectorSpawner>();
        spawner->_player.UseConstant = true;
        spawner->_player.ConstantValue = player;
        spawner->_template = &MakeTemplate("Mushroom");
        return *spawner;
    }
};

TEST_F(SectorSpawnerTest, PlacesInstancesCloseAndInFrontOfThePlayer) {
    BuildGround();
    Engine::Transform& player = MakePlayer({4, 0, -6});
    SectorSpawner& spawner = MakeSpawner(&player); // 60°, radius 10
    const auto placed = spawner.Spawn(3, 0.5f);
    ASSERT_EQ(placed.size(), 3u);
    for (const auto& e : placed) {
        ASSERT_TRUE(e);
        const Vector3 at = e->transform().position();
        // The second argument scales the radius: 10 * 0.5 = 5, with another 0.5 allowed for the
        // mesh.
        EXPECT_LE(FlatDistance(at, player.position()), 5.0f + 0.5f);
        EXPECT_GT(at.z, player.position().z - 0.5f); // in front
        // Looser than the 60° sector, because close to the player a small shift onto the mesh
        // changes the angle a lot.
        EXPECT_LE(FlatAngleFromForward(player.position(), at), 90.0f);
        EXPECT_EQ(e->parent(), nullptr);
    }
    EXPECT_EQ(Brindle::Pool::KnownCount(), 0); // plain instances
    EXPECT_TRUE(spawner.Spawn(0, 1).empty());
    EXPECT_TRUE(spawner.Spawn(-2, 1).empty());
}

TEST_F(SectorSpawnerTest, GivesUpOnEachPlacementAfterItsSamples) {
    BuildGround(20);
    Engine::Transform& player = MakePlayer({500, 0, 500});
    SectorSpawner& spawner = MakeSpawner(&player);
    EXPECT_TRUE(spawner.Spawn(4, 1).empty());
    // Four placements failed, but they share a single warning.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning).size(), 1u);
    player.SetPosition({0, 0, 0});
    // The same spawner works again as soon as the player stands on the mesh, so an earlier failure
    // leaves nothing behind that blocks it.
    EXPECT_EQ(spawner.Spawn(2, 1).size(), 2u);

    Engine::DestroyImmediate(&player.entity());
    EXPECT_TRUE(spawner.Spawn(1, 1).empty());
    EXPECT_TRUE(log().Contains("SectorSpawner: there is no player"));
}

} // namespace
} // namespace QuestEngine
