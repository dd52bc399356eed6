/*
 * Checks which entities a viewer at the origin, looking along +z, finds and loses as they or it
 * move. The fixture places sphere colliders on chosen layers, and listeners write the found and
 * lost events as text into one list. Tests either let time run until the periodic scan or call the
 * scan directly, then compare the events and the visible set. Events tell of changes only: a
 * target that stays in view is not announced again.
 */
#include "allies/combat/FieldOfView.h"

#include "CombatTestSupport.h"
#include "GameCore/conditions/LayerDetectionMask.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace QuestEngine;
using Strings = std::vector<std::string>;

namespace {

constexpr int kAnimals = 6;
constexpr int kWalls = 8;

class FieldOfViewTest : public CombatTesting::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Engine::Entity* viewer = MakeEntity("Viewer");
        // The viewer is kept inactive while it is set up, so the component first becomes active
        // with its angle, radius, masks and listeners in place.
        viewer->SetActive(false);
        view = viewer->AddComponent<FieldOfView>();
        view->_viewAngle = 90;
        view->_viewRadius = 10;
        auto* animals = runtime().CreateAsset<GameCore::LayerDetectionMask>("Animals");
        // The mask holds one bit per layer, not the layer number: layer 6 becomes 1 << 6 = 64, and
        // the wall layer 8 becomes 256.
        animals->_layerMask = 1 << kAnimals;
        auto* walls = runtime().CreateAsset<GameCore::LayerDetectionMask>("Walls");
        walls->_layerMask = 1 << kWalls;
        view->_targetMask = animals;
        view->_obstacleMask = walls;
        view->_onTargetFound.AddListener(
            [this](Engine::Entity* e) { events.push_back("found " + e->name()); });
        view->_onTargetLost.AddListener([this](Engine::Entity* e) { events.push_back("lost " + e->name()); });
        viewer->SetActive(true);
    }
    Engine::Entity* MakeBody(const std::string& name, Engine::Vector3 position, int layer,
                             float radius = 0.25f) {
        Engine::Entity* entity = MakeEntity(name, position);
        entity->SetLayer(layer);
        entity->AddComponent<Engine::SphereCollider>()->SetRadius(radius);
        return entity;
    }
    /// A point 5 m away, `degrees` to the right of forward (+z).
    static Engine::Vector3 At(float degrees) {
        const float radians = degrees * 3.14159265f / 180.0f;
        return {5 * std::sin(radians), 0, 5 * std::cos(radians)};
    }

    FieldOfView* view = nullptr;
    std::vector<std::string> events;
};

TEST_F(FieldOfViewTest, SeesInsideHalfTheViewAngleOnly) {
    Engine::Entity* inside = MakeBody("At44", At(44), kAnimals);
    // Written as plain coordinates so that the angle is exactly 45 degrees, half of the 90 degree
    // view, with no rounding from sin and cos. Its distance is about 7.07, inside the radius of
    // 10, so only the angle can exclude it: the limit itself counts as outside.
    Engine::Entity* edge = MakeBody("At45", {5, 0, 5}, kAnimals);
    MakeBody("Behind", At(180), kAnimals);
    MakeBody("NotAnAnimal", At(0), 0);
    Step(11); // the first scan after 0.2 s
    EXPECT_TRUE(view->IsVisible(&inside->transform()));
    EXPECT_FALSE(view->IsVisible(&edge->transform()));
    EXPECT_EQ(events, (Strings{"found At44"}));

    // Turning right by 10 degrees brings the second one to 35 degrees; the first stays seen.
    view->transform().SetRotation(Engine::Quaternion::Euler(0, 10, 0));
    view->FindVisibleTargets();
    EXPECT_EQ(events, (Strings{"found At44", "found At45"}));
    // Turning left by 20 degrees takes both out of the cone.
    view->transform().SetRotation(Engine::Quaternion::Euler(0, -10, 0));
    view->FindVisibleTargets();
    EXPECT_TRUE(view->_visibleTargets.empty());
}

TEST_F(FieldOfViewTest, LosesTargetsThatLeaveTheRadiusButNotDestroyedOnes) {
    Engine::Entity* wolf = MakeBody("Wolf", At(0), kAnimals);
    Engine::Entity* deer = MakeBody("Deer", At(10), kAnimals);
    view->FindVisibleTargets();
    wolf->transform().SetPosition({0, 0, 30});
    // Brings the physics world up to date with the wolf's new position; the scan could otherwise
    // still find its collider at the old place.
    Engine::Physics::SyncTransforms();
    Engine::DestroyImmediate(deer);
    // Still just the two found events: neither the move nor the destruction raises anything before
    // the next scan. Comparing the count leaves the order of the two open.
    EXPECT_EQ(events.size(), 2u);
    events.clear();
    view->FindVisibleTargets();
    EXPECT_EQ(events, (Strings{"lost Wolf"}));
    EXPECT_TRUE(view->_visibleTargets.empty());
}

TEST_F(FieldOfViewTest, OnlyAnObstacleOnTheObstacleMaskHidesATarget) {
    MakeBody("Wall", {0, 0, 2.5f}, kWalls, 0.5f);
    MakeBody("Hidden", {0, 0, 5}, kAnimals);
    // Sits right on the line from the viewer to BehindBush, but its layer 0 is in neither mask.
    // The wall passes about 1.1 from that line with a radius of 0.5, so it does not block it
    // either.
    MakeBody("Bush", {1, 0, 2}, 0, 0.5f);
    MakeBody("BehindBush", {2, 0, 4}, kAnimals);
    view->FindVisibleTargets();
    EXPECT_EQ(events, (Strings{"found BehindBush"}));
}

} // namespace
