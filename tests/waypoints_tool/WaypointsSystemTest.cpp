/*
 * Checks the painter's defaults, its spacing steps and its choice of raycaster, then the two
 * raycasters themselves. WaypointsSystemTest needs only a painter, because its tests cast no rays.
 * RaycasterTest adds ground and a box at known heights and casts straight down from y = 50, so the
 * height of a hit tells which surface answered.
 */
#include "waypoints_tool/WaypointsSystem.h"

#include "RuntimeFixture.h"
#include "engine/packages/TerrainGroup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "waypoints_tool/ColliderRaycaster.h"
#include "waypoints_tool/TerrainRaycaster.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace WaypointsSystemTool;

namespace {

class WaypointsSystemTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        system = Entity::Create("Painter")->AddComponent<WaypointsSystem>();
    }

    WaypointsSystem* system = nullptr;
};

TEST_F(WaypointsSystemTest, DefaultsAndSpacingStepsWithoutBounds) {
    EXPECT_EQ(system->Keys().DrawKey(), "Space");
    EXPECT_EQ(system->Keys().RemovePoint(), "X");
    EXPECT_FLOAT_EQ(system->ValideDistance(), 1);

    // A step is 0.1 and is not clamped at zero: 0.05 goes down to -0.05, and two steps up give
    // 0.15.
    system->_validDistance = 0.05f;
    system->DecreaceValidDistance();
    EXPECT_NEAR(system->ValideDistance(), -0.05f, 1e-6f);
    system->IncreaceValidDistance();
    system->IncreaceValidDistance();
    EXPECT_NEAR(system->ValideDistance(), 0.15f, 1e-6f);
}

TEST_F(WaypointsSystemTest, RaycasterResolvesFromTheObjectOrItsEntityAndIsRemembered) {
    // A failed lookup is not remembered: the same painter finds its raycaster once the object is
    // set below.
    EXPECT_EQ(system->Raycaster(), nullptr);

    auto* terrainCaster = runtime().CreateAsset<TerrainRaycaster>("Terrains");
    system->_raycasterObject = terrainCaster;
    EXPECT_EQ(system->Raycaster(), terrainCaster);

    WaypointsSystem* other = Entity::Create("Other")->AddComponent<WaypointsSystem>();
    Entity* casterEntity = Entity::Create("Caster");
    auto* colliderCaster = casterEntity->AddComponent<ColliderRaycaster>();
    // The entity is no raycaster itself; the component on it must be found.
    other->_raycasterObject = casterEntity;
    EXPECT_EQ(other->Raycaster(), colliderCaster);
    other->_raycasterObject = terrainCaster; // remembered: the first result stays
    EXPECT_EQ(other->Raycaster(), colliderCaster);
}

// Ground for the casters: a 20 m terrain of group 3 at height 2 and a box whose top is at y = 5.
class RaycasterTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* ground = Entity::Create("Ground");
        ground->transform().SetPosition({0, 2, 0});
        auto* terrain = ground->AddComponent<Terrain>();
        terrain->SetSize({20, 10, 20});
        // Four zero samples, 2 × 2, make the ground flat at the entity's own height, y = 2.
        ASSERT_TRUE(terrain->SetHeights(2, std::vector<float>(4, 0.0f)));
        ground->AddComponent<TerrainGroup>()->SetGroupId(3);

        Entity* rock = Entity::Create("Rock");
        // Centre y = 4 plus half of the 2 m height puts the top at 5. The box spans 14 to 16 in x
        // and z, so rays at (5, 5) pass it by.
        rock->transform().SetPosition({15, 4, 15});
        box = rock->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        Step();
    }

    BoxCollider* box = nullptr;
};

TEST_F(RaycasterTest, TerrainCasterHitsOnlyItsGroup) {
    auto* caster = runtime().CreateAsset<TerrainRaycaster>("Terrains");
    caster->_groupId = 3;
    RaycastHit hit;
    ASSERT_TRUE(caster->Raycast(Ray({5, 50, 5}, {0, -1, 0}), hit, 100));
    EXPECT_NEAR(hit.point.y, 2, 1e-4f);
    // The ground is 50 - 2 = 48 m below the origin of the ray: within 100, beyond 10.
    EXPECT_FALSE(caster->Raycast(Ray({5, 50, 5}, {0, -1, 0}), hit, 10)); // out of reach

    caster->_groupId = 4;
    // The same ray that hit before now misses, as the terrain belongs to group 3.
    EXPECT_FALSE(caster->Raycast(Ray({5, 50, 5}, {0, -1, 0}), hit, 100));
}

TEST_F(RaycasterTest, ColliderCasterUsesItsColliderOrThePhysicsWorld) {
    auto* caster = Entity::Create("Caster")->AddComponent<ColliderRaycaster>();
    RaycastHit hit;
    // With no collider set, the whole physics world is searched, and the box top at 5 comes before
    // the ground at 2.
    ASSERT_TRUE(caster->Raycast(Ray({15, 50, 15}, {0, -1, 0}), hit, 100));
    EXPECT_NEAR(hit.point.y, 5, 1e-3f);
    EXPECT_EQ(hit.collider.get(), box);

    // Bound to the box, a ray beside it hits nothing, even though the ground lies below.
    caster->_collider = box;
    EXPECT_FALSE(caster->Raycast(Ray({5, 50, 5}, {0, -1, 0}), hit, 100));
    EXPECT_TRUE(caster->Raycast(Ray({15, 50, 15}, {0, -1, 0}), hit, 100));
}

} // namespace
