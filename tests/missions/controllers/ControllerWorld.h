#pragma once

#include "GameCore/events/GameEvent.h"
#include "GameCore/variables/BoolVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "missions/flow/EmptyTask.h"
#include "missions/flow/GameEventITask.h"
#include "missions/flow/MissionsSystem.h"
#include "missions/rewards/RewardCountRuntimeSet.h"
#include "missions/rewards/RewardType.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ControllerTests {

using Lines = std::vector<std::string>;

/// A mission system built in code: controllers under it, missions under them, empty tasks under those.
/// Mission starts and completions are recorded as "started:<mission>" and "complete:<mission>".
class ControllerWorld : public Engine::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        for (const char* name : {"TaskStarted", "TaskProgress", "TaskComplete", "TaskConfirmed"})
            events.push_back(runtime().CreateAsset<QuestEngine::GameEventITask>(name));
        getReward = runtime().CreateAsset<GameCore::GameEvent>("GetReward");
        lastReward = runtime().CreateAsset<QuestEngine::RewardCountRuntimeSet>("LastReward");
        isMissionReward = runtime().CreateAsset<GameCore::BoolVariable>("IsMissionReward");
        coin = runtime().CreateAsset<QuestEngine::RewardType>("Coin");
        systemEntity = Engine::Entity::Create("System");
        systemEntity->SetActive(false);
        system = systemEntity->AddComponent<QuestEngine::MissionsSystem>();
        system->_onMissionStarted.AddListener(
            [this](QuestEngine::IMission* m) { lines.push_back("started:" + Name(m)); });
        system->_onMissionComplete.AddListener(
            [this](QuestEngine::IMission* m) { lines.push_back("complete:" + Name(m)); });
    }

    template <class C>
    C* AddController(const std::string& name) {
        return Engine::Entity::Create(name, systemEntity)->AddComponent<C>();
    }

    /// A mission of type M under `parent` with the named tasks (a task named with a trailing "$"
    /// carries a reward).
    template <class M>
    M* AddMission(Engine::Component* parent, const std::string& name,
                  const std::vector<std::string>& taskNames) {
        Engine::Entity* entity = Engine::Entity::Create(name, &parent->entity());
        auto* mission = entity->AddComponent<M>();
        for (const std::string& taskName : taskNames)
            AddTask(entity, taskName);
        mission->OnValidate();
        return mission;
    }

    /// A task of type T (an empty task by default) on an inactive child of `mission`, wired to the
    /// shared events.
    template <class T = QuestEngine::EmptyTask>
    T* AddTask(Engine::Entity* mission, const std::string& name) {
        Engine::Entity* entity = Engine::Entity::Create(name, mission);
        entity->SetActive(false);
        auto* task = entity->AddComponent<T>();
        task->_onTaskStartedGameEvent = events[0];
        task->_onTaskProgressGameEvent = events[1];
        task->_onTaskCompleteGameEvent = events[2];
        task->_onTaskConfirmedGameEvent = events[3];
        task->_getReward = getReward;
        task->_lastReward = lastReward;
        task->_isMissionReward = isMissionReward;
        if (name.ends_with("$")) task->_rewards = {std::make_shared<QuestEngine::RewardCount>(coin, 5)};
        task->_onTaskConfirmed.AddListener(
            [this, name](QuestEngine::ITask*) { lines.push_back("confirmed:" + name); });
        return task;
    }

    /// Validates the controllers and the system and switches it on; it chooses on the next frame.
    void Activate() {
        for (QuestEngine::AMissionController* c :
             systemEntity->GetComponentsInChildren<QuestEngine::AMissionController>(true))
            c->OnValidate();
        system->OnValidate();
        systemEntity->SetActive(true);
    }
    /// Activates the system and runs its first frame (the choice).
    void Begin() {
        Activate();
        Step();
    }

    /// Completes the running task of the current controller's mission.
    void CompleteRunningTask() {
        for (QuestEngine::EmptyTask* task :
             systemEntity->GetComponentsInChildren<QuestEngine::EmptyTask>(true))
            if (task->running()) return task->CompleteTask();
        ADD_FAILURE() << "no task is running";
    }

    /// The names of the running tasks.
    Lines RunningTasks() const {
        Lines running;
        for (QuestEngine::EmptyTask* task :
             systemEntity->GetComponentsInChildren<QuestEngine::EmptyTask>(true))
            if (task->running()) running.push_back(task->entity().name());
        return running;
    }

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    static std::string Name(const QuestEngine::IMission* mission) {
        return mission ? dynamic_cast<const Engine::Component*>(mission)->entity().name() : "null";
    }

    std::vector<QuestEngine::GameEventITask*> events;
    GameCore::GameEvent* getReward = nullptr;
    QuestEngine::RewardCountRuntimeSet* lastReward = nullptr;
    GameCore::BoolVariable* isMissionReward = nullptr;
    QuestEngine::RewardType* coin = nullptr;
    Engine::Entity* systemEntity = nullptr;
    QuestEngine::MissionsSystem* system = nullptr;
    Lines lines;
};

} // namespace ControllerTests
