/*
 * Checks a task that is completed by getting to a place: where it puts its trigger sphere, what it
 * gives the guiding arrow, how its progress follows the player's distance, and how it behaves once
 * the target is gone. The tests build the task through MakeReach on the shared task world, start
 * it, then move the player or the barn and step the runtime. Notifications are read from the
 * world's `lines`, and the radii the task announces from `radii`.
 */
#include "missions/tasks/ReachTask.h"

#include "TaskWorld.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using QuestEngine::ReachTask;

class ReachTaskTest : public TaskTesting::TaskWorld {
protected:
    ReachTask* MakeReach(Engine::Transform* target) {
        ReachTask* task = MakeTask<ReachTask>("ReachTheBarn");
        sphere = task->entity().AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        task->SetTarget(target);
        task->_radius = 3;
        task->player = playerVariable;
        // The full scale of the progress: the distance left is divided by these 40 m.
        task->startDistanceToTarget = 40;
        task->_onSetRadius.AddListener([this](float r) { radii.push_back(r); });
        return task;
    }
    Engine::Transform* MakePlace(const Vector3& at) {
        Engine::Entity* place = Engine::Entity::Create("Barn");
        place->transform().SetPosition(at);
        return &place->transform();
    }
    Engine::SphereCollider* sphere = nullptr;
    std::vector<float> radii;
};

TEST_F(ReachTaskTest, MovesToTheTargetSizesItsSphereAndPointsTheArrow) {
    Engine::Transform* barn = MakePlace({0, 0, 20});
    ReachTask* task = MakeReach(barn);
    task->StartTask();
    EXPECT_EQ(task->transform().position(), barn->position());
    EXPECT_EQ(arrow->target.get(), barn);
    EXPECT_FLOAT_EQ(sphere->radius(), 3.0f);
    EXPECT_EQ(radii, (std::vector<float>{3.0f}));
    EXPECT_FLOAT_EQ(task->progress(), 0.5f); // 20 of the 40 m it started from
    // Now 60 m from the barn, which would be 60 / 40 = 1.5, so the progress has to be held at 1.
    player->SetPosition({0, 0, 80});
    EXPECT_FLOAT_EQ(task->progress(), 1.0f);
    // Progress is the share of the way still left, so standing on the target gives 0, not 1.
    player->SetPosition({0, 0, 20});
    EXPECT_FLOAT_EQ(task->progress(), 0.0f);

    barn->SetPosition({5, 0, 5}); // without following, the sphere stays where the barn was
    Step(3);
    EXPECT_EQ(task->transform().position(), Vector3(0, 0, 20));
    // Set after StartTask on purpose: the flag takes effect on a task that is already running.
    task->_followFromTarget = true;
    Step(3);
    EXPECT_EQ(task->transform().position(), Vector3(5, 0, 5));
}

TEST_F(ReachTaskTest, TheTriggerCompletesItWhenThePlayerEnters) {
    // The authored wiring: the player's body entering the task's sphere completes the task.
    auto* body = player->entity().AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    player->entity().AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    ReachTask* task = MakeReach(MakePlace({0, 0, 10}));
    // Sits on the task's own entity, next to the sphere, so it receives that sphere's trigger
    // events.
    struct CompleteOnEnter : Engine::Component {
        ReachTask* task = nullptr;
        void OnTriggerEnter(Engine::Collider&) override { task->CompleteTask(); }
    };
    task->entity().AddComponent<CompleteOnEnter>()->task = task;
    task->StartTask();
    // The barn is 10 m away and the two radii reach 3 + 0.5 = 3.5 m, so nothing may complete yet.
    Step(5);
    EXPECT_EQ(lines, (std::vector<std::string>{"started"}));
    // 2 m from the centre is well inside the 3.5 m.
    player->SetPosition({0, 0, 8});
    Step(5);
    EXPECT_EQ(lines, (std::vector<std::string>{"started", "complete"}));
}

TEST_F(ReachTaskTest, AMissingOrDestroyedTargetLeadsNowhereAndIsReportedOncePerStart) {
    Engine::Transform* barn = MakePlace({0, 0, 20});
    ReachTask* task = MakeReach(barn);
    task->_followFromTarget = true;
    task->transform().SetPosition({1, 0, 1});
    // Destroyed before the start, so the task begins with a reference to something already gone.
    Engine::DestroyImmediate(&barn->entity());
    task->StartTask();
    Step(5);
    EXPECT_EQ(task->transform().position(), Vector3(1, 0, 1));
    EXPECT_EQ(arrow->target.get(), nullptr);
    EXPECT_FLOAT_EQ(task->progress(), 0.0f);
    // Following is on through all five steps, yet the lost target is logged a single time.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log().Contains("ReachTheBarn"));
    EXPECT_EQ(radii, (std::vector<float>{3.0f})); // the sphere is still sized
}

} // namespace
