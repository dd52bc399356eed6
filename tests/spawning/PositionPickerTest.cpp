/*
 * Checks the two position pickers on a navigation mesh: where they place things, when they ask for
 * a despawn and how they report failure. A pick is random, so the placement tests draw hundreds of
 * positions and allow a small tolerance for the mesh. The radius picker is handed its target,
 * while the sector picker looks up the player by tag, and both must cope with that object being
 * destroyed.
 */
#include "SpawningWorld.h"
#include "engine/runtime/Runtime.h"
#include "spawning/pickers/RadiusPositionPicker.h"
#include "spawning/pickers/SectorPositionPicker.h"

#include <gtest/gtest.h>

namespace Brindle {
namespace {

using Engine::Entity;
using Engine::Vector3;

class PositionPickerTest : public Testing::SpawningWorld {};

TEST_F(PositionPickerTest, RadiusPickerPlacesInTheRingAndDespawnsBeyondIt) {
    BuildGround();
    Engine::Transform& player = MakePlayer({10, 0, -5});
    RadiusPositionPicker picker(25, 50, &player);
    for (int i = 0; i < 200; ++i) {
        const auto q = picker.GetPositionFrom(player.position());
        ASSERT_TRUE(q);
        const float d = FlatDistance(*q, player.position());
        EXPECT_GE(d, 25 - 0.5f);
        EXPECT_LE(d, 50 + 0.5f);
    }
    // The player stands at z = -5, so z = -56 is 51 away and z = -55 is exactly 50. The limit
    // itself still counts as inside.
    EXPECT_TRUE(picker.NeedDespawnFrom({10, 0, -56}));  // 51 away
    EXPECT_FALSE(picker.NeedDespawnFrom({10, 0, -55})); // 50 away
    Engine::DestroyImmediate(&player.entity());
    EXPECT_FALSE(picker.NeedDespawnFrom({10, 0, 500})); // no target: nothing to judge by
}

TEST_F(PositionPickerTest, FailedPlacementsAreNoneAndLoggedOncePerRun) {
    BuildGround(20);
    RadiusPositionPicker picker(2, 5, nullptr);
    const Vector3 far{1000, 0, 1000};
    EXPECT_FALSE(picker.GetPositionFrom(far)); // never the origin or the zero vector
    EXPECT_FALSE(picker.GetPositionFrom(far));
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning).size(), 1u);
    // A success ends the run of failures, so the next failure is logged again and the total goes
    // from 1 to 2.
    EXPECT_TRUE(picker.GetPositionFrom(Vector3::zero()));
    EXPECT_FALSE(picker.GetPositionFrom(far)); // a new run of failures
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning).size(), 2u);

    auto* sector = runtime().CreateAsset<SectorPositionPicker>("Sector");
    EXPECT_FALSE(sector->GetPositionFrom(Vector3::zero())); // no player
    MakePlayer(far);
    EXPECT_FALSE(sector->GetPositionFrom(Vector3::zero())); // no mesh near the player
    // The two sector failures add just one warning between them: 2 + 1 = 3.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning).size(), 3u);
}

TEST_F(PositionPickerTest, SectorPickerKeepsToItsAngleAroundThePlayer) {
    BuildGround();
    Engine::Transform& player = MakePlayer({3, 0, 4});
    auto* sector = runtime().CreateAsset<SectorPositionPicker>("Sector"); // 110°, radius 10
    ASSERT_EQ(sector->Player(), &player);                                 // found by tag
    const Vector3 at = player.position();
    // Both points lie 20 away, twice the radius, yet only the one at 120° is to be despawned. The
    // angle from forward decides, with 110° allowed on either side, and distance plays no part.
    EXPECT_TRUE(sector->NeedDespawnFrom(
        at +
        Vector3(std::sin(120 * Engine::Mathf::Deg2Rad), 0, std::cos(120 * Engine::Mathf::Deg2Rad)) * 20));
    EXPECT_FALSE(sector->NeedDespawnFrom(
        at +
        Vector3(std::sin(100 * Engine::Mathf::Deg2Rad), 0, std::cos(100 * Engine::Mathf::Deg2Rad)) * 20));
    for (int i = 0; i < 300; ++i) {
        const auto q = sector->GetPositionFrom(Vector3(999, 0, 999)); // the argument is not used
        ASSERT_TRUE(q);
        // Right beside the player the mesh's height decides the angle; judge the rest on the ground plane.
        if (FlatDistance(at, *q) > 2.0f) {
            EXPECT_LE(FlatAngleFromForward(at, *q), 110.0f + 0.01f);
        }
        EXPECT_LE(FlatDistance(at, *q), 10.0f + 1.0f);
        // A picked position must pass the picker's own despawn test, or a spawner would remove at
        // its next check what it had just placed.
        EXPECT_FALSE(sector->NeedDespawnFrom(*q));
    }
}

TEST_F(PositionPickerTest, SectorPickerFindsANewPlayerWhenTheOldOneIsGone) {
    BuildGround();
    Engine::Transform& first = MakePlayer({0, 0, 0});
    auto* sector = runtime().CreateAsset<SectorPositionPicker>("Sector");
    ASSERT_EQ(sector->Player(), &first);
    Engine::DestroyImmediate(&first.entity());
    EXPECT_EQ(sector->Player(), nullptr);
    // This point is straight behind the old player, at 180°, and would be despawned if that player
    // were still there.
    EXPECT_FALSE(sector->NeedDespawnFrom({0, 0, -20}));
    Engine::Transform& second = MakePlayer({20, 0, 20});
    EXPECT_EQ(sector->Player(), &second);
    const auto q = sector->GetPositionFrom(Vector3::zero());
    ASSERT_TRUE(q);
    // The players stand about 28 apart, so a pick within 11 of the second cannot have been made
    // around the first.
    EXPECT_LE(FlatDistance(second.position(), *q), 11.0f);
}

} // namespace
} // namespace Brindle
