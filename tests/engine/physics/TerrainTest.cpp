#include "engine/physics/Terrain.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace Engine {
namespace {

// A 10 m x 10 m terrain at (100, 5, 200) with 3 x 3 samples: a ridge of 4 m along the middle row.
class TerrainTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* e = Entity::Create("Ground");
        e->transform().SetPosition({100, 5, 200});
        terrain = e->AddComponent<Terrain>();
        terrain->SetSize({10, 8, 10});
        ASSERT_TRUE(terrain->SetHeights(3, {0, 0, 0, 0.5f, 0.5f, 0.5f, 0, 0, 0}));
        collider = e->AddComponent<TerrainCollider>();
    }

    Terrain* terrain = nullptr;
    TerrainCollider* collider = nullptr;
};

TEST_F(TerrainTest, SampleHeightInterpolatesAndClampsToTheEdges) {
    struct Case {
        Vector3 at;
        float height;
    };
    const Case cases[] = {
        {{100, 0, 200}, 0},        {{105, 0, 205}, 4}, {{102, 0, 202.5f}, 2},
        {{107.5f, 99, 207.5f}, 2}, {{50, 0, 205}, 4},  {{105, 0, 900}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.z);
        EXPECT_NEAR(terrain->SampleHeight(c.at), c.height, 1e-4f);
    }
}

TEST_F(TerrainTest, RaycastHitsTheSurfaceFromAboveAndAtAnAngle) {
    RaycastHit hit;
    ASSERT_TRUE(terrain->Raycast(Ray({105, 50, 205}, Vector3::down()), hit, 100));
    EXPECT_NEAR(hit.point.y, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 41.0f, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.6f); // on the ridge line, between its two slopes
    EXPECT_FALSE(terrain->Raycast(Ray({105, 50, 205}, Vector3::down()), hit, 40));
    EXPECT_FALSE(terrain->Raycast(Ray({105, 50, 205}, Vector3::up()), hit, 100));
    EXPECT_FALSE(terrain->Raycast(Ray({50, 50, 205}, Vector3::down()), hit, 100));

    // Slanting across several cells towards the ridge: lands where the sampled height matches.
    ASSERT_TRUE(terrain->Raycast(Ray({99, 7, 201}, Vector3(1, -0.1f, 1)), hit, 100));
    EXPECT_NEAR(hit.point.y - 5, terrain->SampleHeight(hit.point), 1e-3f);
}

TEST_F(TerrainTest, TerrainColliderMatchesTheHeightfieldForPhysicsQueries) {
    Step();
    for (const Vector3& at : {Vector3(101, 0, 201), Vector3(104, 0, 203), Vector3(108, 0, 209)}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({at.x, 50, at.z}, Vector3::down(), hit));
        EXPECT_EQ(hit.collider.get(), collider);
        EXPECT_NEAR(hit.point.y, 5 + terrain->SampleHeight(at), 1e-2f);
    }
    // New heights reach the collider at the next step.
    ASSERT_TRUE(terrain->SetHeights(2, {1, 1, 1, 1}));
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({103, 50, 203}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 13.0f, 1e-2f);
}

TEST_F(TerrainTest, ATerrainAddedOrResizedUnderALiveColliderTakesEffectAtTheNextStep) {
    Entity* e = Entity::Create("Late ground");
    e->transform().SetPosition({-100, 0, 0});
    auto* late = e->AddComponent<TerrainCollider>();
    Step();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({-95, 50, 5}, Vector3::down(), hit));
    auto* field = e->AddComponent<Terrain>();
    field->SetSize({10, 4, 10});
    ASSERT_TRUE(field->SetHeights(2, {0.5f, 0.5f, 0.5f, 0.5f}));
    Step();
    ASSERT_TRUE(Physics::Raycast({-95, 50, 5}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider.get(), late);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    field->SetSize({30, 4, 30});
    Step();
    ASSERT_TRUE(Physics::Raycast({-75, 50, 25}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider.get(), late);
}

TEST_F(TerrainTest, BadHeightsAreRefusedAndKeepTheTerrain) {
    EXPECT_FALSE(terrain->SetHeights(3, {0, 1}));
    EXPECT_FALSE(terrain->SetHeights(1, {0}));
    EXPECT_EQ(terrain->heightmapResolution(), 3);
    EXPECT_NEAR(terrain->SampleHeight({105, 0, 205}), 4.0f, 1e-4f);
    EXPECT_TRUE(log().Contains("needs 9 samples"));
}

TEST_F(TerrainTest, ShortRaysMeetTheTerrainUpToItsEdgesAndNotBeyond) {
    // The fixture's small terrain, and one much wider than the rays, both off any round position.
    Entity* wide = Entity::Create("Wide");
    wide->transform().SetPosition({-1000.5f, -2, -2000.3f});
    auto* wideTerrain = wide->AddComponent<Terrain>();
    wideTerrain->SetSize({300, 8, 300});
    ASSERT_TRUE(wideTerrain->SetHeights(3, {0, 0, 0, 0.5f, 0.5f, 0.5f, 0, 0, 0}));
    auto* wideCollider = wide->AddComponent<TerrainCollider>();
    Step();
    for (const auto& [ground, groundCollider] :
         {std::pair{terrain, collider}, std::pair{wideTerrain, wideCollider}}) {
        const Vector3 lo = ground->transform().position(), size = ground->size();
        SCOPED_TRACE(ground->entity().name());
        for (const float u : {0.0f, 0.5f, 1.0f})
            for (const float v : {0.0f, 0.5f, 1.0f}) {
                if (u == 0.5f && v == 0.5f) continue;
                // Just inside the edge or corner, and just outside it.
                const auto at = [&](float inset) {
                    return Vector3(lo.x + u * size.x + (0.5f - u) * 2 * inset, 0,
                                   lo.z + v * size.z + (0.5f - v) * 2 * inset);
                };
                SCOPED_TRACE(testing::Message() << "at " << u << "," << v);
                RaycastHit hit;
                const Vector3 inside = at(1e-3f), outside = at(-1e-2f);
                ASSERT_TRUE(Physics::Raycast({inside.x, lo.y + 12, inside.z}, Vector3::down(), hit, 20));
                EXPECT_EQ(hit.collider.get(), groundCollider);
                EXPECT_NEAR(hit.point.y, lo.y + ground->SampleHeight(inside), 1e-3f);
                EXPECT_FALSE(Physics::Raycast({outside.x, lo.y + 12, outside.z}, Vector3::down(), hit, 20));
                // Slanting in from beyond the edge.
                const Vector3 from(outside.x - (0.5f - u) * 4, lo.y + 6, outside.z - (0.5f - v) * 4);
                const Vector3 towards = Vector3(lo.x + size.x / 2, lo.y, lo.z + size.z / 2) - from;
                ASSERT_TRUE(Physics::Raycast(
                    from, Vector3(towards.x, 0, towards.z).normalized() * 2 + Vector3::down(), hit, 20));
                EXPECT_EQ(hit.collider.get(), groundCollider);
                EXPECT_NEAR(hit.point.y, lo.y + ground->SampleHeight(hit.point), 1e-2f);
            }
    }
}

TEST_F(TerrainTest, RaysAlongTheUpAxisMeetTheSurfaceAsTheShapesOwnRayTestDoes) {
    // Uneven ground off any round position; rays up and down, starting above, below and outside it,
    // long and short. The physics query must give what testing the terrain's shape alone gives.
    Entity* e = Entity::Create("Bumps");
    e->transform().SetPosition({-40.3f, 2.5f, 60.7f});
    auto* bumps = e->AddComponent<Terrain>();
    bumps->SetSize({17.3f, 6, 11.9f});
    std::minstd_rand random(3);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<float> heights(81);
    for (float& h : heights)
        h = unit(random);
    ASSERT_TRUE(bumps->SetHeights(9, heights));
    auto* bumpsCollider = e->AddComponent<TerrainCollider>();
    Step();
    for (int r = 0; r < 2000; ++r) {
        // One draw a statement: the order in which a call's arguments are evaluated is the compiler's
        // choice, and every compiler must test the same rays.
        const float x = -41 + 19 * unit(random);
        const float y = -1 + 12 * unit(random);
        const float z = 60 + 13.5f * unit(random);
        const Vector3 origin(x, y, z);
        const Vector3 direction = r % 3 == 0 ? Vector3::up() : Vector3::down();
        const float length = r % 2 ? 20.0f : 0.5f + 4 * unit(random);
        const Ray ray(origin, direction);
        SCOPED_TRACE(testing::Message() << "ray " << r << " from " << origin.x << "," << origin.y << ","
                                        << origin.z << (r % 3 == 0 ? " up " : " down ") << length);
        RaycastHit alone, hit;
        const bool expected = bumpsCollider->Raycast(ray, alone, length);
        ASSERT_EQ(Physics::Raycast(ray, hit, length, Physics::AllLayers), expected);
        if (!expected) continue;
        EXPECT_EQ(hit.collider.get(), bumpsCollider);
        EXPECT_NEAR(hit.distance, alone.distance, 1e-4f);
        // Within a millimetre of a cell's diagonal both of its triangles hold the point, and which one
        // a test reports is rounding: there only the distance must agree.
        const float cellX = (x + 40.3f) / (17.3f / 8), cellZ = (z - 60.7f) / (11.9f / 8);
        const float offDiagonal = std::abs((cellX - std::floor(cellX)) - (cellZ - std::floor(cellZ)));
        if (offDiagonal * (11.9f / 8) > 1e-3f) {
            EXPECT_NEAR(Vector3::Distance(hit.normal, alone.normal), 0, 1e-3f);
        }
    }
}

TEST_F(TerrainTest, GroundRaysCastInTurnFollowTheTerrainThroughChanges) {
    // Characters cast down for the ground one after another, each past its own collider, as a herd
    // does. Between rounds they step (some across cells), the terrain gets new heights or moves, and
    // characters leave and others take their places. Every ray must meet the terrain where testing
    // its shape alone does.
    Entity* e = Entity::Create("Hills");
    e->transform().SetPosition({-20.4f, 1, 10.2f});
    auto* hills = e->AddComponent<Terrain>();
    hills->SetSize({40, 6, 40});
    std::minstd_rand random(5);
    std::uniform_real_distribution<float> unit(0, 1);
    const auto reshape = [&] {
        std::vector<float> heights(41 * 41);
        for (float& h : heights)
            h = unit(random);
        ASSERT_TRUE(hills->SetHeights(41, heights));
    };
    reshape();
    auto* hillsCollider = e->AddComponent<TerrainCollider>();
    const auto place = [&](Entity* c) {
        const float x = -15 + 30 * unit(random);
        const float z = 15 + 30 * unit(random);
        c->transform().SetPosition({x, 4, z});
    };
    // Characters are not ground for one another here: only the terrain is.
    constexpr int kCharacters = 3;
    std::vector<Entity*> characters;
    const auto addCharacter = [&] {
        Entity* c = Entity::Create("C");
        c->SetLayer(kCharacters);
        place(c);
        auto* body = c->AddComponent<SphereCollider>();
        body->SetRadius(0.4f);
        body->SetCenter({0, 0.5f, 0});
        return c;
    };
    for (int i = 0; i < 30; ++i)
        characters.push_back(addCharacter());
    PhysicsWorld& world = Runtime::Current().System<PhysicsWorld>();
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Step();
        for (Entity* c : characters) {
            // From above its own collider, as a character's ground probe starts.
            const Ray ray(c->transform().position() + Vector3::up() * 1.5f, Vector3::down());
            RaycastHit alone, hit;
            const bool expected = hillsCollider->Raycast(ray, alone, 10);
            ASSERT_EQ(world.Raycast(ray, hit, 10, ~(1 << kCharacters), QueryTriggerInteraction::Ignore,
                                    &c->transform()),
                      expected);
            if (expected) {
                EXPECT_NEAR(hit.distance, alone.distance, 1e-4f);
            }
        }
        for (Entity* c : characters) {
            // Mostly small steps within a cell, now and then across one.
            const float reach = round % 2 ? 0.05f : 0.8f;
            c->transform().SetPosition(c->transform().position() + Vector3(reach * (unit(random) - 0.5f), 0,
                                                                           reach * (unit(random) - 0.5f)));
        }
        if (round % 3 == 1) reshape();
        if (round % 4 == 2)
            e->transform().SetPosition(e->transform().position() + Vector3(0.37f, 0.2f, -0.61f));
        if (round % 5 == 3) {
            DestroyImmediate(characters[7]);
            characters[7] = addCharacter();
        }
    }
}

} // namespace
} // namespace Engine
