/*
 * Exercises Arrow in two roles: as a pointer that turns towards a target frame by frame, and as
 * the means of moving the player onto the navigation mesh near that target. The fixture hangs an
 * inactive pointer under a guide and puts a target at (10, 0, 0). Tests choose the target through
 * Show, then either step frames or ask for a teleport. The mesh exists just in the test that calls
 * BuildGround.
 */
#include "missions/flow/Arrow.h"

#include "RuntimeFixture.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Terrain.h"
#include "missions/flow/EmptyTask.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

// A task that carries the arrow, as counting tasks do.
class GuidedTask : public EmptyTask {
public:
    // Fills the inherited _arrow, through which completing the task reaches the arrow.
    void SetArrow(Arrow* arrow) { _arrow = arrow; }
};

class ArrowWorld : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* holder = Entity::Create("Guide");
        arrow = holder->AddComponent<Arrow>();
        pointer = Entity::Create("Pointer", holder);
        // Starts hidden, so that the check after Show proves Show switches it on.
        pointer->SetActive(false);
        arrow->_arrowGO = pointer;
        arrow->_arrowTrnaform = &pointer->transform();
        arrow->_onUpdateTarget.AddListener([this] { ++updates; });
        targetEntity = Entity::Create("Target");
        targetEntity->transform().SetPosition({10, 0, 0});
    }

    // A flat walkable ground of 40 m x 40 m with its corner at the origin.
    void BuildGround() {
        Entity* ground = Entity::Create("Ground");
        auto* terrain = ground->AddComponent<Terrain>();
        terrain->SetSize({40, 10, 40});
        // Five samples a side need 5 x 5 = 25 heights; all are zero, so landing heights are
        // expected near y = 0.
        ASSERT_TRUE(terrain->SetHeights(5, std::vector<float>(25, 0.0f)));
        ASSERT_TRUE(NavMesh::Build());
    }

    Arrow* arrow = nullptr;
    Entity* pointer = nullptr;
    Entity* targetEntity = nullptr;
    int updates = 0;
};

TEST_F(ArrowWorld, LooksAtItsTargetWhileItLivesAndHidesWhenItsTaskCompletes) {
    arrow->Show(&targetEntity->transform());
    EXPECT_TRUE(pointer->activeSelf());
    EXPECT_EQ(updates, 1);
    Step();
    EXPECT_NEAR(pointer->transform().forward().x, 1.0f, 1e-4f);

    // Moving the target after Show proves that the direction is worked out again on a step: (0, 0,
    // -10) seen from the guide gives a forward of (0, 0, -1).
    targetEntity->transform().SetPosition({0, 0, -10});
    Step();
    EXPECT_NEAR(pointer->transform().forward().z, -1.0f, 1e-4f);

    // Once the target is gone the arrow keeps its last direction.
    Destroy(targetEntity);
    Step();
    EXPECT_NEAR(pointer->transform().forward().z, -1.0f, 1e-4f);

    auto* task = Entity::Create("Task")->AddComponent<GuidedTask>();
    task->SetArrow(arrow);
    task->StartTask();
    // The task's own transform becomes the target; CompleteTask alone then has to hide the pointer
    // and clear the target.
    arrow->Show(&task->transform());
    task->CompleteTask();
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_FALSE(arrow->target);
}

TEST_F(ArrowWorld, TeleportLogsWhatIsMissingAndLeavesThePlayerInPlace) {
    // The three calls each get one step further: no target, then a target but no player, then both
    // but no mesh.
    arrow->TeleportPlayerToTarget();
    arrow->Show(&targetEntity->transform());
    arrow->TeleportPlayerToTarget();
    Entity* player = Entity::Create("Player");
    player->SetTag("Player");
    player->transform().SetPosition({1, 2, 3});
    arrow->TeleportPlayerToTarget(); // no navigation mesh at all
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{"Not Found Target", "Not Found Player ", "Not Found Point "}));
    for (const LogEntry& entry : log().entries()) {
        if (entry.level == LogLevel::Error) {
            EXPECT_EQ(entry.context, arrow->ToString());
        }
    }
    EXPECT_EQ(player->transform().position(), Vector3(1, 2, 3));
}

TEST_F(ArrowWorld, TeleportPutsThePlayerOnTheMeshNearTheTarget) {
    BuildGround();
    // The middle of the ground, with 20 m to each edge, so a landing point within the allowed 10.5
    // m is still over the terrain.
    targetEntity->transform().SetPosition({20, 0, 20});
    Entity* player = Entity::Create("Player");
    player->SetTag("Player");
    arrow->Show(&targetEntity->transform());
    for (int i = 0; i < 5; ++i) {
        // Each round starts about 57 m from the target, so a teleport that did nothing would fail
        // both checks.
        player->transform().SetPosition({0, 50, 0});
        arrow->TeleportPlayerToTarget();
        const Vector3 landed = player->transform().position();
        EXPECT_NEAR(landed.y, 0.0f, 0.3f);
        EXPECT_LE(Vector3::Distance(landed, {20, 0, 20}), 10.5f);
    }
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

} // namespace
