/*
 * Exercises the shared behaviour of counting tasks through KillTask, whose events are reported by
 * calling OnNPCDeath() directly. Starting a task spawns targets, outlines them and aims the arrow;
 * each counted death then raises the progress until the goal completes the task. Further tests
 * follow the repeating calls that bring missing targets and re-aim the arrow, and check that they
 * end with the task. The fixture gathers task events in `lines` and the number of aimings in
 * `aims`.
 */
#include "missions/tasks/ACountTask.h"

#include "TaskWorld.h"
#include "engine/packages/Outline.h"
#include "missions/tasks/KillTask.h"

#include <gtest/gtest.h>

namespace {

using QuestEngine::KillTask;
using Lines = std::vector<std::string>;

class CountTaskTest : public TaskTesting::TaskWorld {};

// The counting base seen through the kill task: a target's death is one counted event.
TEST_F(CountTaskTest, StartSpawnsOutlinesAndAimsThenCountsItsTargetsToTheGoal) {
    KillTask* task = MakeCountTask<KillTask>(3);
    task->StartTask();
    const auto spawned = Targets();
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_LE(FarthestTarget(), 10.5f);
    for (Engine::Transform* target : spawned)
        EXPECT_TRUE(target->entity().GetComponent<Engine::Outline>()->enabled());
    EXPECT_EQ(arrow->target.get(), targets->FindNearWith(*player)); // aimed at a spawned target
    EXPECT_EQ(task->ShortDescription(), "Kill Mushrooms 0/3");
    EXPECT_FLOAT_EQ(task->progress(), 0.0f);

    // Neither an entity that is not a target nor a null one may change the count.
    Engine::Entity* stranger = Engine::Entity::Create("Stranger");
    task->OnNPCDeath(stranger);
    task->OnNPCDeath(nullptr);
    EXPECT_EQ(task->CurrentCount(), 0);

    task->OnNPCDeath(&spawned[0]->entity());
    EXPECT_EQ(task->ShortDescription(), "Kill Mushrooms 1/3");
    EXPECT_NEAR(task->progress(), 1.0f / 3, 1e-6f);
    task->OnNPCDeath(&spawned[1]->entity());
    task->OnNPCDeath(&spawned[2]->entity());
    // The last unit is reported as progress before completion, so listeners see 3 of 3 first.
    EXPECT_EQ(lines, (Lines{"started", "progress 1", "progress 2", "progress 3", "complete"}));
    EXPECT_EQ(task->ShortDescription(), "Kill Mushrooms 3/3");
    // Completion switches off the task's entity and clears the arrow.
    EXPECT_FALSE(task->entity().activeSelf());
    EXPECT_EQ(arrow->target.get(), nullptr);

    task->OnNPCDeath(&spawned[0]->entity()); // a finished task counts nothing more
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(Targets().size(), 3u); // its targets stay
}

TEST_F(CountTaskTest, HelpSpawnsTheMissingTargetsCloserAsTheTaskProgresses) {
    KillTask* task = MakeCountTask<KillTask>(10);
    task->StartTask();
    ASSERT_EQ(Targets().size(), 10u);
    // Reporting a death does not take the target out of the set, so each one is removed by hand
    // after it is counted.
    for (int i = 0; i < 5; ++i) {
        Engine::Transform* target = Targets().front();
        task->OnNPCDeath(&target->entity());
        Remove(target);
    }
    ASSERT_EQ(Targets().size(), 5u);
    // The other five go without being counted. The count stays at 5 of 10, so help has to bring
    // back exactly five.
    for (Engine::Transform* target : Targets())
        Remove(target);

    // 239 frames of 0.25 s stop one frame short of the 60 s; the next frame triggers the help.
    Step(239, 0.25f); // 59.75 s: the first help is due at 60 s of game time
    EXPECT_TRUE(Targets().empty());
    Step(1, 0.25f);
    EXPECT_EQ(Targets().size(), 5u);
    EXPECT_LE(FarthestTarget(), 5.5f); // half the radius at half progress
}

TEST_F(CountTaskTest, EveryWayATaskEndsStopsItsRepeatingCalls) {
    // Each case pairs a name with a way to end the task. The lambdas capture nothing, as a plain
    // function pointer requires, so the fixture is passed in as an argument.
    struct Case {
        const char* how;
        void (*end)(KillTask&, TaskWorld&);
    };
    const Case cases[] = {
        {"its own count",
         [](KillTask& task, TaskWorld& world) {
             for (Engine::Transform* target : world.targets->ToArray())
                 task.OnNPCDeath(&target->entity());
         }},
        {"an outside CompleteTask", [](KillTask& task, TaskWorld&) { task.CompleteTask(); }},
        {"its mission stopping it", [](KillTask& task, TaskWorld&) { task.StopTask(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Clears what an earlier case left behind, since targets outlive their task.
        for (Engine::Transform* target : Targets())
            Remove(target);
        KillTask* task = MakeCountTask<KillTask>(2, c.how);
        task->_autoUpdateTargets = true;
        task->_timeFromEndTask = 5;
        task->StartTask();
        // Both calls must be running first, or their absence after the end would prove nothing.
        ASSERT_TRUE(task->IsInvoking("SpawnFromHelp"));
        ASSERT_TRUE(task->IsInvoking("CheckTarget"));
        c.end(*task, *this);
        EXPECT_FALSE(task->IsInvoking());
        for (Engine::Transform* target : Targets())
            Remove(target);
        // Starting and counting also aim the arrow, so only the change from this point on is
        // compared.
        const int aimsBefore = aims;
        // Ten seconds would hold several of the one-second re-aims if CheckTarget were still
        // repeating.
        Step(40, 0.25f);
        EXPECT_TRUE(Targets().empty());
        EXPECT_EQ(aims, aimsBefore);
    }
}

TEST_F(CountTaskTest, AGoalOfNothingIsMetAsSoonAsTheTaskStarts) {
    // Zero and negative goals count as already met: progress is 1 even before the start, and the
    // task completes without spawning targets, reporting progress or leaving calls behind.
    for (int count : {0, -2}) {
        SCOPED_TRACE(count);
        lines.clear();
        KillTask* task = MakeCountTask<KillTask>(count);
        EXPECT_FLOAT_EQ(task->progress(), 1.0f);
        task->StartTask();
        EXPECT_EQ(lines, (Lines{"started", "complete"}));
        EXPECT_FLOAT_EQ(task->progress(), 1.0f);
        EXPECT_TRUE(Targets().empty());
        EXPECT_FALSE(task->IsInvoking());
    }
}

TEST_F(CountTaskTest, TheArrowIsReAimedEverySecondOnlyWhenAskedTo) {
    for (bool autoUpdate : {false, true}) {
        SCOPED_TRACE(autoUpdate ? "auto" : "not auto");
        for (Engine::Transform* target : Targets())
            Remove(target);
        KillTask* task = MakeCountTask<KillTask>(3, autoUpdate ? "Auto" : "Manual");
        task->_autoUpdateTargets = autoUpdate;
        // Reset for each pass, so the expected numbers below include just this task's aimings.
        aims = 0;
        task->StartTask();
        EXPECT_EQ(aims, 1);
        // The player walks to the farthest target: a re-aim would point at it.
        Engine::Transform* farthest = nullptr;
        for (Engine::Transform* target : Targets())
            if (!farthest || Engine::Vector3::Distance(target->position(), player->position()) >
                                 Engine::Vector3::Distance(farthest->position(), player->position()))
                farthest = target;
        // Standing on the farthest target makes it the nearest, so an arrow aimed at the start
        // points elsewhere until it is aimed again.
        player->SetPosition(farthest->position());
        Step(50, 0.1f); // 5 s
        // One aiming at the start plus one for each of the 5 seconds makes 6; without auto-update
        // only the first remains.
        EXPECT_EQ(aims, autoUpdate ? 6 : 1);
        EXPECT_EQ(arrow->target.get() == farthest, autoUpdate);
        task->OnNPCDeath(&Targets()[0]->entity());
        EXPECT_EQ(aims, autoUpdate ? 7 : 2); // and after every counted event
        // Ends this task's repeating calls and puts the player back at the origin, so the next
        // pass starts from the same state.
        task->CompleteTask();
        player->SetPosition(Engine::Vector3::zero());
    }
}

} // namespace
