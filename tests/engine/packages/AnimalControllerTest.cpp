#include "engine/packages/AnimalController.h"

#include "engine/core/Transform.h"
#include "engine/packages/AnimalInput.h"
#include "engine/packages/Joystick.h"
#include "engine/packages/TerrainGroup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "support/RuntimeFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace Engine {
namespace {

// A 100 m square terrain rising 1 m for every 10 m of z, in terrain-kit group 1.
class AnimalControllerTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* ground = Entity::Create("Ground");
        auto* terrain = ground->AddComponent<Terrain>();
        terrain->SetSize({100, 10, 100});
        ASSERT_TRUE(terrain->SetHeights(2, {0, 0, 1, 1}));
        ground->AddComponent<TerrainGroup>()->SetGroupId(1);

        animal = Entity::Create("Player");
        animal->transform().SetPosition({50, 1, 10});
        controller = animal->AddComponent<AnimalController>();
        controller->SetGroundGroup(1);
    }

    Entity* animal = nullptr;
    AnimalController* controller = nullptr;
};

TEST_F(AnimalControllerTest, MovesByDirectionAtTheSpeedOfItsIndexOrSprintAndFollowsTheGround) {
    controller->Move({0, 0, 1}, false);
    Step(50);
    Vector3 p = animal->transform().position();
    EXPECT_NEAR(p.z, 12, 0.05f);
    EXPECT_NEAR(p.y, 1.2f, 0.01f); // on the slope
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Vector3::Angle(animal->transform().forward(), Vector3::forward()), 0, 0.5f);

    controller->Move({0, 0, 1}, true);
    Step(50);
    p = animal->transform().position();
    EXPECT_NEAR(p.z, 22, 0.05f);
    EXPECT_NEAR(p.y, 2.2f, 0.01f);
    EXPECT_NEAR(controller->velocity().z, 10, 0.05f);

    controller->Move({1, 0, 0}, false);
    controller->SetSpeedIndex(2); // run
    Step(50);
    EXPECT_NEAR(animal->transform().position().x, 57, 0.05f);
    EXPECT_NEAR(Vector3::Angle(animal->transform().forward(), Vector3::right()), 0, 0.5f);
    controller->SetSpeedIndex(9);
    EXPECT_EQ(controller->speedIndex(), 2);

    controller->Stop();
    Step(10);
    EXPECT_NEAR(animal->transform().position().x, 57, 0.05f);
    EXPECT_FALSE(controller->isMoving());
}

// Once facing its direction, the character still turns back when something else turns it: its own
// rotation set directly, or the parent it is carried by.
TEST_F(AnimalControllerTest, TurnsBackWhenTurnedAwayWhileFacingItsDirection) {
    Entity* carrier = Entity::Create("Carrier");
    carrier->transform().SetPosition({50, 1, 10});
    const Quaternion quarterTurn = Quaternion::Euler({0, 90, 0});
    const std::vector<std::function<void()>> turnsAway = {
        [&] { animal->transform().SetRotation(quarterTurn); },
        [&] {
            animal->SetParent(carrier, true);
            carrier->transform().SetRotation(quarterTurn);
        },
    };
    for (size_t i = 0; i < turnsAway.size(); ++i) {
        controller->Move({0, 0, 1}, false);
        Step(20);
        ASSERT_NEAR(Vector3::Angle(animal->transform().forward(), Vector3::forward()), 0, 0.5f) << i;
        turnsAway[i]();
        ASSERT_GT(Vector3::Angle(animal->transform().forward(), Vector3::forward()), 45.0f) << i;
        Step(20); // 540 degrees per second: a quarter turn takes 10 frames
        EXPECT_NEAR(Vector3::Angle(animal->transform().forward(), Vector3::forward()), 0, 0.5f) << i;
    }
}

TEST_F(AnimalControllerTest, StandsOnCollidersAndFallsWhereThereIsNoGround) {
    // A 1 m high box at z 15..25 in front of the animal: it steps up onto it.
    Entity* box = Entity::Create("Box");
    box->transform().SetPosition({50, 2, 20});
    box->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    // The animal's own collider is not taken for ground.
    animal->AddComponent<SphereCollider>();
    controller->Move({0, 0, 1}, false);
    Step(150); // 6 m: z = 16
    EXPECT_NEAR(animal->transform().position().y, 2.5f, 0.01f);

    // Lifted far above everything: it falls until it lands.
    controller->Stop();
    animal->transform().SetPosition({80, 20, 80});
    Step(5);
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(animal->transform().position().y, 20);
    Step(200);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(animal->transform().position().y, 8, 0.01f);
}

TEST_F(AnimalControllerTest, InputComponentSteersFromTheJoystickWhileEnabled) {
    Entity* stick = Entity::Create("Stick");
    auto* joystick = stick->AddComponent<Joystick>();
    auto* input = animal->AddComponent<AnimalInput>();
    input->SetJoystick(joystick);
    PointerEvents::BeginDrag(*stick, {{100, 100}, {}, 0});
    PointerEvents::Drag(*stick, {{100, 200}, {0, 100}, 0}); // full forward
    Step(50);
    EXPECT_NEAR(animal->transform().position().z, 12, 0.1f);

    input->SetEnabled(false);
    Step(50);
    EXPECT_NEAR(animal->transform().position().z, 12, 0.1f);
}

// The walking speed comes from the speeds and the speed index however they were set: loaded (an index
// beyond the list reads as its last speed), copied into a clone, or changed in code.
class AnimalControllerSpeedTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {} // the test starts the runtime on its content
    Testing::TempDir dir;
};

TEST_F(AnimalControllerSpeedTest, LoadedClonedAndChangedControllersWalkAtTheSpeedOfTheirIndex) {
    dir.Write("project.json", R"({"productName": "Test", "scenes": ["Main"]})");
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Loaded", "components": [
        {"type": "Engine.AnimalController", "speeds": [1, 3], "speedIndex": 5}]}]})");
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    Entity* loaded = Entity::FindByName("Loaded");
    ASSERT_TRUE(loaded);
    Entity* clone = Instantiate(*loaded);
    Entity* changed = Instantiate(*loaded);
    auto* changedController = changed->GetComponent<AnimalController>();
    changedController->SetSpeeds({5, 6});
    changedController->SetSpeedIndex(0);
    // A clone of a changed controller: its copied fields are taken when it wakes.
    Entity* cloneOfChanged = Instantiate(*changed);
    changedController->SetSpeedIndex(1);
    Entity* indexKept = Instantiate(*loaded);
    indexKept->GetComponent<AnimalController>()->SetSpeeds({2, 4, 8}); // the loaded index 5 clamps to 2

    struct Case {
        const char* name;
        Entity* animal;
        float speed; // m/s
    };
    const Case cases[] = {{"loaded", loaded, 3},
                          {"clone", clone, 3},
                          {"changed", changed, 6},
                          {"clone of changed", cloneOfChanged, 5},
                          {"speeds set later", indexKept, 8}};
    for (const Case& c : cases) {
        c.animal->transform().SetPosition({0, 0, 0});
        c.animal->GetComponent<AnimalController>()->Move({1, 0, 0}, false);
        EXPECT_EQ(c.animal->GetComponent<AnimalController>()->currentSpeed(), c.speed) << c.name;
    }
    Step(50); // 1 s
    for (const Case& c : cases)
        EXPECT_NEAR(c.animal->transform().position().x, c.speed, 0.01f) << c.name;
}

} // namespace
} // namespace Engine
