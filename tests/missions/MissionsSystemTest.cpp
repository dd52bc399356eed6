/*
 * Checks which notifications the system, controllers, missions and tasks send, in what order and
 * how often, while missions are chosen, completed, continued and restarted. Listeners and probes
 * append text such as "task:started:A" to one shared vector, which tests compare as a whole or
 * count entries in. Controllers, their missions and tasks are added first; Begin then validates
 * the system, switches it on and steps one frame. From there a test drives the flow through calls
 * such as CompleteTask, Continue and ChooseMission, clearing the vector when just the next step
 * matters.
 */
#include "missions/flow/MissionsSystem.h"

#include "FirstMissionController.h"
#include "GameCore/events/GameEventListener.h"
#include "RuntimeFixture.h"
#include "missions/flow/EmptyMission.h"
#include "missions/flow/EmptyTask.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace QuestEngine;
using MissionTests::FirstMissionController;

namespace {

using Lines = std::vector<std::string>;

// The name of the entity that carries the task or mission.
std::string NameOf(const ITask* task) {
    // ITask is an interface, so the cast goes across to the Component side of the same object. It
    // works for tasks that are components as well, as EmptyTask is.
    return dynamic_cast<const Component*>(task)->entity().name();
}
std::string NameOf(const IMission* mission) {
    return dynamic_cast<const Component*>(mission)->entity().name();
}

// Records when its entity is switched on and off.
class ActivityProbe : public Component {
public:
    // Must be set before the entity is first switched on, because OnEnable and OnDisable write
    // through it.
    Lines* lines = nullptr;

protected:
    void OnEnable() override { lines->push_back("enabled:" + entity().name()); }
    void OnDisable() override { lines->push_back("disabled:" + entity().name()); }
};

// A system with controllers, missions and tasks built in code; every notification is recorded.
class MissionWorld : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // One set of assets is shared by all tasks, so a recorded line gets its task name from the
        // event's argument, not from the event.
        started = runtime().CreateAsset<GameEventITask>("TaskStarted");
        progressed = runtime().CreateAsset<GameEventITask>("TaskProgress");
        completed = runtime().CreateAsset<GameEventITask>("TaskComplete");
        confirmed = runtime().CreateAsset<GameEventITask>("TaskConfirmed");
        getReward = runtime().CreateAsset<GameCore::GameEvent>("GetReward");
        lastReward = runtime().CreateAsset<RewardCountRuntimeSet>("LastReward");
        isMissionReward = runtime().CreateAsset<GameCore::BoolVariable>("IsMissionReward");
        coin = runtime().CreateAsset<RewardType>("Coin");

        Entity* listeners = Entity::Create("Listeners");
        // Kept off while it is being wired, so that the listeners come on with their events
        // already set.
        listeners->SetActive(false);
        Listen(listeners, started, "game:started:");
        Listen(listeners, progressed, "game:progress:");
        Listen(listeners, completed, "game:complete:");
        Listen(listeners, confirmed, "game:confirmed:");
        auto* rewardListener = listeners->AddComponent<GameCore::GameEventListener>();
        rewardListener->_event = getReward;
        rewardListener->_responce.AddListener([this] { lines.push_back("getReward"); });
        listeners->SetActive(true);

        systemEntity = Entity::Create("System");
        // Off until Begin, so the system cannot choose before the test has added its controllers.
        systemEntity->SetActive(false);
        system = systemEntity->AddComponent<MissionsSystem>();
        system->_onMissionStarted.AddListener(
            [this](IMission* m) { lines.push_back("system:started:" + NameOf(m)); });
        system->_onMissionProgress.AddListener(
            [this](IMission* m) { lines.push_back("system:progress:" + NameOf(m)); });
        system->_onMissionComplete.AddListener(
            [this](IMission* m) { lines.push_back("system:complete:" + NameOf(m)); });
    }

    // The recording outlives the runtime, whose shut-down still switches the probes off.
    void TearDown() override { runtime_.reset(); }

    // The prefix is captured by value because the listener runs long after this call has returned.
    // It ends in a colon, as the entity's name is appended directly.
    void Listen(Entity* entity, GameEventITask* event, std::string prefix) {
        auto* listener = entity->AddComponent<GameEventListenerITask>();
        listener->Event = event;
        listener->Responce.AddListener(
            [this, prefix](ITask* task) { lines.push_back(prefix + NameOf(task)); });
    }

    FirstMissionController* AddController(const std::string& name) {
        // Controllers are children of the system, where its validation looks for them. The order
        // in which a test adds them is the order in which they are asked.
        Entity* entity = Entity::Create(name, systemEntity);
        auto* controller = entity->AddComponent<FirstMissionController>();
        controller->_onStarted.AddListener([this, name] { lines.push_back("controller:started:" + name); });
        controller->_onProgress.AddListener([this, name] { lines.push_back("controller:progress:" + name); });
        controller->_onComplete.AddListener([this, name] { lines.push_back("controller:complete:" + name); });
        return controller;
    }

    // A mission under the controller with one task per given reward count (0: no rewards).
    EmptyMission* AddMission(FirstMissionController* controller, const std::string& name,
                             const std::vector<std::pair<std::string, int>>& tasks) {
        Entity* entity = Entity::Create(name, &controller->entity());
        auto* mission = entity->AddComponent<EmptyMission>();
        mission->_onMissionStarted.AddListener(
            [this, name](IMission*) { lines.push_back("mission:started:" + name); });
        mission->_onMissionProgress.AddListener(
            [this, name](IMission*) { lines.push_back("mission:progress:" + name); });
        mission->_onMissionComplete.AddListener(
            [this, name](IMission*) { lines.push_back("mission:complete:" + name); });
        for (const auto& [taskName, rewards] : tasks)
            AddTask(entity, taskName, rewards);
        // Validation collects the tasks and missions from the hierarchy, so both calls come after
        // the tasks have been added. A task added later would need them again.
        mission->OnValidate();
        controller->OnValidate();
        return mission;
    }

    EmptyTask* AddTask(Entity* mission, const std::string& name, int rewards) {
        Entity* entity = Entity::Create(name, mission);
        // Switched off before any component is added: the probe would otherwise be enabled before
        // its lines pointer is set, and "enabled:" has to appear when the mission starts the task.
        entity->SetActive(false);
        entity->AddComponent<ActivityProbe>()->lines = &lines;
        auto* task = entity->AddComponent<EmptyTask>();
        task->_onTaskStartedGameEvent = started;
        task->_onTaskProgressGameEvent = progressed;
        task->_onTaskCompleteGameEvent = completed;
        task->_onTaskConfirmedGameEvent = confirmed;
        task->_getReward = getReward;
        task->_lastReward = lastReward;
        task->_isMissionReward = isMissionReward;
        // A count of 4 makes one entry worth four, not four entries. With 0 the list stays empty,
        // and the mission moves on without waiting for Continue.
        if (rewards > 0) task->_rewards = {std::make_shared<RewardCount>(coin, rewards)};
        task->_onTaskStarted.AddListener([this, name](ITask*) { lines.push_back("task:started:" + name); });
        task->_onTaskComplete.AddListener([this, name](ITask*) { lines.push_back("task:complete:" + name); });
        task->_onTaskConfirmed.AddListener(
            [this, name](ITask*) { lines.push_back("task:confirmed:" + name); });
        // Keyed by name, so task names have to be unique within a test, even across missions.
        tasks[name] = task;
        return task;
    }

    // Switches the system on and runs its first frame (which chooses).
    void Begin() {
        // Collects the controllers, so it has to follow the last AddController and come before the
        // first frame, which picks from them.
        system->OnValidate();
        systemEntity->SetActive(true);
        Step();
    }

    // Compares whole lines, so the text has to include the name at the end: "system:started:M1",
    // not "system:started:".
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    GameEventITask* started = nullptr;
    GameEventITask* progressed = nullptr;
    GameEventITask* completed = nullptr;
    GameEventITask* confirmed = nullptr;
    GameCore::GameEvent* getReward = nullptr;
    RewardCountRuntimeSet* lastReward = nullptr;
    GameCore::BoolVariable* isMissionReward = nullptr;
    RewardType* coin = nullptr;
    Entity* systemEntity = nullptr;
    MissionsSystem* system = nullptr;
    std::map<std::string, EmptyTask*> tasks;
    Lines lines;
};

TEST_F(MissionWorld, TaskWithoutRewardsHandsOverToTheNextInTheDocumentedOrder) {
    FirstMissionController* controller = AddController("Story");
    AddMission(controller, "M", {{"A", 0}, {"B", 0}});
    Begin();
    // A start travels outwards: first the task with its own event and the game event, then the
    // mission, the system and last the controller.
    EXPECT_EQ(lines, (Lines{"enabled:A", "task:started:A", "game:started:A", "mission:started:M",
                            "system:started:M", "controller:started:Story"}));
    EXPECT_EQ(system->Current(), controller);

    lines.clear();
    tasks["A"]->CompleteTask();
    // B is fully started before A's own completion is announced, so a listener on A's completion
    // already finds B running. Progress reaches the controller first, then the system, then the
    // mission's own listeners.
    EXPECT_EQ(lines,
              (Lines{"disabled:A", "controller:progress:Story", "system:progress:M", "mission:progress:M",
                     "enabled:B", "task:started:B", "game:started:B", "task:complete:A", "game:complete:A"}));
    EXPECT_EQ(Count("getReward"), 0);
}

TEST_F(MissionWorld, LastTaskCompletesMissionAndControllerBeforeItsOwnCompleteNotifications) {
    FirstMissionController* controller = AddController("Story");
    EmptyMission* mission = AddMission(controller, "M", {{"A", 0}, {"B", 0}});
    Begin();
    tasks["A"]->CompleteTask();
    lines.clear();
    tasks["B"]->CompleteTask();
    // With no task left, the mission's completion takes the place that the next task's start has
    // otherwise. Progress goes controller, system, mission, but completion goes system,
    // controller, mission. B's own complete notifications still come last.
    EXPECT_EQ(lines, (Lines{"disabled:B", "controller:progress:Story", "system:progress:M",
                            "mission:progress:M", "system:complete:M", "controller:complete:Story",
                            "mission:complete:M", "task:complete:B", "game:complete:B"}));
    // One past the last index of two tasks, which is how a finished mission shows.
    EXPECT_EQ(mission->taskIndex(), 2);

    // A finished mission neither completes again nor starts anything on Continue.
    lines.clear();
    system->Continue();
    system->ConfirmTask();
    EXPECT_TRUE(lines.empty());
}

TEST_F(MissionWorld, RewardingTaskHandsOutItsEntriesAndHoldsTheMissionUntilContinue) {
    FirstMissionController* controller = AddController("Story");
    EmptyMission* mission = AddMission(controller, "M", {{"A", 4}, {"B", 0}});
    Begin();
    lines.clear();
    tasks["A"]->CompleteTask();
    // The reward is announced before any progress is reported, and "enabled:B" is absent: the next
    // task has to wait although A is complete.
    EXPECT_EQ(lines, (Lines{"disabled:A", "getReward", "controller:progress:Story", "system:progress:M",
                            "mission:progress:M", "task:complete:A", "game:complete:A"}));
    // One entry for the count of 4.
    ASSERT_EQ(lastReward->Count(), 1);
    EXPECT_EQ((*lastReward)[0], tasks["A"]->_rewards[0]); // the task's own entry, shared
    EXPECT_TRUE(isMissionReward->value());
    EXPECT_TRUE(mission->waitingForContinue());

    // A second completion copies nothing and raises nothing.
    lines.clear();
    tasks["A"]->CompleteTask();
    EXPECT_TRUE(lines.empty());

    // Starts B and sends nothing else, since progress was already reported when A completed.
    system->Continue();
    EXPECT_EQ(lines, (Lines{"enabled:B", "task:started:B", "game:started:B"}));
    lines.clear();
    // Nothing is being held back any more, so this call must neither skip nor restart the running
    // B.
    system->Continue();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(tasks["B"]->running());
}

TEST_F(MissionWorld, FirstQualifyingControllerWinsAndLaterOnesAreNotAsked) {
    FirstMissionController* first = AddController("First");
    FirstMissionController* second = AddController("Second");
    FirstMissionController* third = AddController("Third");
    // Set before Begin, because the choice is made in the frame that Begin steps.
    first->qualifies = false;
    AddMission(first, "M1", {{"A1", 0}});
    AddMission(second, "M2", {{"A2", 0}});
    AddMission(third, "M3", {{"A3", 0}});
    Begin();
    EXPECT_EQ(system->Current(), second);
    // First is asked once and declines, Second accepts and the search ends there, which leaves
    // Third's count at 0.
    EXPECT_EQ(first->asked, 1);
    EXPECT_EQ(third->asked, 0);
    EXPECT_TRUE(tasks["A2"]->running());
    EXPECT_FALSE(tasks["A3"]->running());
}

TEST_F(MissionWorld, EachControllerEventReachesEachSystemEventOnceOverManyChoicesAndSwitches) {
    FirstMissionController* first = AddController("First");
    FirstMissionController* second = AddController("Second");
    AddMission(first, "M1", {{"A1", 0}});
    AddMission(second, "M2", {{"A2", 0}});
    Begin();
    for (int round = 0; round < 6; ++round) {
        // Rounds 0 and 3 go to Second, rounds 1, 2, 4 and 5 to First. The loop thus covers
        // switching in both directions as well as staying with the same controller.
        first->qualifies = round % 3 != 0;
        const std::string mission = first->qualifies ? "M1" : "M2";
        const std::string task = first->qualifies ? "A1" : "A2";
        lines.clear();
        system->ChooseMission();
        system->ChooseMission(); // chosen again while it runs: it restarts, listened to once
        tasks[task]->CompleteTask();
        // Two choices give two starts, but the single completion may give just one progress and
        // one complete line. A subscription left over from an earlier choice would push the counts
        // up, and more so with each round.
        EXPECT_EQ(Count("system:started:" + mission), 2) << round;
        EXPECT_EQ(Count("system:progress:" + mission), 1) << round;
        EXPECT_EQ(Count("system:complete:" + mission), 1) << round;
        EXPECT_EQ(Count("controller:complete:" + std::string(first->qualifies ? "First" : "Second")), 1);
        EXPECT_EQ(Count("mission:progress:" + mission), 1) << round;
        EXPECT_EQ(Count("game:complete:" + task), 1) << round;
    }
    // The controller not current any more is no longer relayed.
    lines.clear();
    // The last round has 5 % 3 = 2, so First qualifies and is current, which makes Second the
    // controller that must go unheard.
    EXPECT_EQ(system->Current(), first);
    // Raised directly on the controller, so the system's subscription is tested without running a
    // mission. A null mission will do, as no listener is expected to receive it.
    second->OnMissionStartedEvent.Invoke(nullptr);
    EXPECT_TRUE(lines.empty());
}

TEST_F(MissionWorld, RestartingARunningMissionStopsItsRunningTask) {
    FirstMissionController* controller = AddController("Story");
    EmptyMission* mission = AddMission(controller, "M", {{"A", 0}, {"B", 0}});
    Begin();
    // Moves the mission on to B, so that the restart finds a task other than the first one
    // running.
    tasks["A"]->CompleteTask();
    system->ChooseMission();
    EXPECT_FALSE(tasks["B"]->running());
    EXPECT_FALSE(tasks["B"]->entity().activeSelf());
    EXPECT_TRUE(tasks["A"]->running());
    EXPECT_EQ(mission->taskIndex(), 0);
    lines.clear();
    // A stopped task ignores completion. Otherwise this call would push the restarted mission past
    // A.
    tasks["B"]->CompleteTask();
    EXPECT_TRUE(lines.empty());
}

TEST_F(MissionWorld, ConfirmingTwiceNotifiesOnceAndAgainAfterARestart) {
    FirstMissionController* controller = AddController("Story");
    AddMission(controller, "M", {{"A", 0}});
    Begin();
    lines.clear();
    system->ConfirmTask();
    system->ConfirmTask();
    // Two calls but one pair of lines: once a task is confirmed, confirming it again has no
    // effect.
    EXPECT_EQ(lines, (Lines{"task:confirmed:A", "game:confirmed:A"}));
    EXPECT_TRUE(tasks["A"]->taskConfirmed());

    // Finishes the mission, whose one task is A. Choosing again then starts A afresh and clears
    // its confirmed state, so the next confirmation is announced.
    tasks["A"]->CompleteTask();
    system->ChooseMission();
    EXPECT_FALSE(tasks["A"]->taskConfirmed());
    lines.clear();
    system->ConfirmTask();
    EXPECT_EQ(lines, (Lines{"task:confirmed:A", "game:confirmed:A"}));
}

TEST_F(MissionWorld, ConfirmOnStartConfirmsTheFirstTaskOfTheFirstChoice) {
    FirstMissionController* controller = AddController("Story");
    AddMission(controller, "M", {{"A", 0}, {"B", 0}});
    // Has to be set before Begin, whose first frame both chooses and confirms.
    system->ConfirmOnStart = true;
    Begin();
    EXPECT_EQ(Count("task:confirmed:A"), 1);
    // Confirmation comes after all the start notifications, so listeners learn of a task's start
    // before its confirmation.
    EXPECT_EQ(lines.back(), "game:confirmed:A");
    EXPECT_TRUE(tasks["A"]->taskConfirmed());
    EXPECT_FALSE(tasks["B"]->taskConfirmed());
}

TEST_F(MissionWorld, WithoutQualifyingControllerNothingHappensAndDebugSaysWhy) {
    FirstMissionController* controller = AddController("Story");
    controller->qualifies = false;
    AddMission(controller, "M", {{"A", 0}});
    // The two reasons checked in the log below are debug output, so the switch has to be on before
    // the first frame.
    system->debug = true;
    system->ConfirmOnStart = true;
    Begin();
    // With no controller chosen, neither this call nor confirming on start has anything to act on;
    // both have to pass without notifications or errors.
    system->Continue();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(system->Current(), nullptr);
    EXPECT_FALSE(tasks["A"]->running());
    EXPECT_TRUE(log().Contains("no controller qualifies"));
    EXPECT_TRUE(log().Contains("no current controller"));
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

TEST_F(MissionWorld, ValidationCollectsControllersMissionsAndTasksInHierarchyOrder) {
    FirstMissionController* first = AddController("First");
    FirstMissionController* hidden = AddController("Hidden");
    // Switched off by its own flag. The system's entity is still off too, and First and Last are
    // collected all the same, so it is the controller's own state that decides.
    hidden->entity().SetActive(false);
    FirstMissionController* last = AddController("Last");
    EmptyMission* mission = AddMission(first, "M", {{"A", 0}, {"B", 0}});
    // Called directly instead of through Begin: collecting needs neither an active system nor a
    // frame.
    system->OnValidate();
    ASSERT_EQ(system->_aMissionControllers.size(), 2u);
    EXPECT_EQ(system->_aMissionControllers[0].get(), first);
    EXPECT_EQ(system->_aMissionControllers[1].get(), last);
    // Tasks are collected although AddTask leaves their entities off; unlike for controllers, that
    // is their normal state until the mission starts them.
    ASSERT_EQ(mission->Tasks().size(), 2u);
    EXPECT_EQ(mission->Tasks()[1], tasks["B"]);
    EXPECT_TRUE(mission->isSatisfiedRequirements());
    ASSERT_EQ(first->Missions().size(), 1u);
    EXPECT_EQ(first->Missions()[0], mission);
}

TEST_F(MissionWorld, MissionWithoutTasksLogsAnErrorInsteadOfStarting) {
    FirstMissionController* controller = AddController("Story");
    // An empty task list still gives a valid mission entity under a controller that qualifies, so
    // the choice itself goes through and the trouble shows when the mission is to start.
    AddMission(controller, "Empty", {});
    Begin();
    // The error replaces the start: listeners must not hear of a mission that has no task to run.
    EXPECT_EQ(Count("mission:started:Empty"), 0);
    EXPECT_TRUE(log().Contains("has no first task"));
}

} // namespace
