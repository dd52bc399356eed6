#pragma once

#include "GameCore/references/FloatRuntimeSet.h"
#include "GameCore/references/IntRuntimeSet.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/StringVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"
#include "missions/flow/AMonoTask.h"
#include "missions/flow/Arrow.h"
#include "missions/flow/GameEventITask.h"
#include "missions/tasks/ACountTask.h"
#include "progression/stats/StatTestSupport.h"
#include "progression/stats/StatType.h"
#include "spawning/SpawningWorld.h"
#include "spawning/spawners/SectorSpawner.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TaskTesting {

// Sets the protected arrow of any task.
struct ArrowOf : QuestEngine::AMonoTask {
    static void Set(QuestEngine::AMonoTask& task, QuestEngine::Arrow* arrow) {
        task.*(&ArrowOf::_arrow) = arrow;
    }
};

/// Flat ground with a navigation mesh, a player at the origin facing +z, a guiding arrow, and the content
/// a counting task needs: the target set "Data/Targets", the player variable, the spawn key
/// "Mushrooms" and a "Mushroom" template that joins the set while enabled and carries a disabled outline.
/// Every task notification is recorded in `lines` ("started", "progress 2", "complete").
class TaskWorld : public Brindle::Testing::SpawningWorld {
public:
    void SetUp() override {
        dir.Write("project.json", "{}");
        dir.Write("Resources/Data/Targets.asset.json", R"({"type": "GameCore.TransformRuntimeSet"})");
        dir.Write("Resources/Data/PlayerTransform.asset.json",
                  R"({"type": "GameCore.TransformVariable", "isSavable": false})");
        dir.Write("Resources/Data/Mushrooms.asset.json",
                  R"({"type": "GameCore.StringVariable", "isSavable": false})");
        dir.Write("Templates/Mushroom.template.json", R"({"name": "Mushroom", "components": [
            {"type": "GameCore.TransformRuntimeSetValueSetter", "set": {"asset": "Resources/Data/Targets"}},
            {"type": "Engine.Outline", "enabled": false}]})");
        StartRuntime(dir.path().string());
        SpawningWorld::SetUp();
        BuildGround();
        player = &MakePlayer();
        targets = Engine::Resources::Load<GameCore::TransformRuntimeSet>("Data/Targets");
        playerVariable = Engine::Resources::Load<GameCore::TransformVariable>("Data/PlayerTransform");
        playerVariable->SetValue(player);
        spawnKey = Engine::Resources::Load<GameCore::StringVariable>("Data/Mushrooms");
        mushroom = runtime().content().LoadTemplate("Templates/Mushroom");
        ASSERT_TRUE(targets && playerVariable && spawnKey && mushroom);

        Engine::Entity* arrowEntity = Engine::Entity::Create("Arrow");
        Engine::Entity* pointer = Engine::Entity::Create("Pointer", arrowEntity);
        arrow = arrowEntity->AddComponent<QuestEngine::Arrow>();
        arrow->_arrowGO = pointer;
        arrow->_arrowTrnaform = &pointer->transform();
        arrow->_onUpdateTarget.AddListener([this] { ++aims; });
        for (auto** event : {&started, &progressed, &completed, &confirmed})
            *event = runtime().CreateAsset<QuestEngine::GameEventITask>();
    }

    /// A task on its own inactive entity, with the four events, the arrow and its notifications recorded.
    template <class T>
    T* MakeTask(const std::string& name = "Task") {
        Engine::Entity* entity = Engine::Entity::Create(name);
        entity->SetActive(false);
        auto* task = entity->template AddComponent<T>();
        task->_onTaskStartedGameEvent = started;
        task->_onTaskProgressGameEvent = progressed;
        task->_onTaskCompleteGameEvent = completed;
        task->_onTaskConfirmedGameEvent = confirmed;
        ArrowOf::Set(*task, arrow);
        task->OnTaskStartedSceneAction().Add([this](QuestEngine::ITask*) { lines.push_back("started"); });
        task->OnTaskProgressSceneAction().Add([this, task](QuestEngine::ITask*) {
            lines.push_back("progress " + std::to_string(CountOf(task)));
        });
        task->OnTaskCompleteSceneAction().Add([this](QuestEngine::ITask*) { lines.push_back("complete"); });
        return task;
    }

    /// A counting task of `count` with a sector spawner of the mushroom (radius 10) on its entity.
    template <class T>
    T* MakeCountTask(int count, const std::string& name = "Task") {
        T* task = MakeTask<T>(name);
        auto* spawner = task->entity().template AddComponent<QuestEngine::SectorSpawner>();
        spawner->_player.Variable = playerVariable;
        spawner->_template = mushroom;
        task->_count = count;
        task->_runtimeSet = targets;
        task->_playerTransform = playerVariable;
        task->_spawnKey.Variable = spawnKey;
        return task;
    }

    /// A stat with maxima 100, 110, ... for levels 1..10.
    QuestEngine::StatType* MakeStat(const std::string& name) {
        return StatTesting::MakeLevelledStat(runtime(), name);
    }

    /// The live targets, in set order.
    [[nodiscard]] std::vector<Engine::Transform*> Targets() const { return targets->ToArray(); }
    /// The farthest target from the player, in metres on the ground.
    [[nodiscard]] float FarthestTarget() const {
        float farthest = 0;
        for (Engine::Transform* target : Targets())
            farthest = std::max(farthest, FlatDistance(target->position(), player->position()));
        return farthest;
    }
    /// Kills (destroys at once) a target; it leaves the set as it goes.
    static void Remove(Engine::Transform* target) { Engine::DestroyImmediate(&target->entity()); }

    static int CountOf(QuestEngine::AMonoTask* task) {
        auto* counting = dynamic_cast<QuestEngine::ACountTask*>(task);
        return counting ? counting->CurrentCount() : -1;
    }

    Engine::Testing::TempDir dir;
    Engine::Transform* player = nullptr;
    GameCore::TransformRuntimeSet* targets = nullptr;
    GameCore::TransformVariable* playerVariable = nullptr;
    GameCore::StringVariable* spawnKey = nullptr;
    Engine::Entity* mushroom = nullptr;
    QuestEngine::Arrow* arrow = nullptr;
    int aims = 0;
    QuestEngine::GameEventITask* started = nullptr;
    QuestEngine::GameEventITask* progressed = nullptr;
    QuestEngine::GameEventITask* completed = nullptr;
    QuestEngine::GameEventITask* confirmed = nullptr;
    std::vector<std::string> lines;
};

} // namespace TaskTesting
