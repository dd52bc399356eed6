#pragma once

#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "missions/controllers/NeedMission.h"
#include "progression/stats/StatTestSupport.h"
#include "progression/stats/StatType.h"

#include <string>

namespace NeedsTesting {

/// Stats, a coin balance and need missions made in code.
class NeedsWorld : public Engine::Testing::RuntimeFixture {
protected:
    /// A stat with maxima 100, 110, ... and prices 10, 20, ... at `level` (of `maxLevel`) holding `value`.
    QuestEngine::StatType* Stat(const std::string& name, int level = 1, float value = 100.0f,
                                int maxLevel = 10) {
        QuestEngine::StatType* stat = StatTesting::MakeLevelledStat(runtime(), name);
        stat->_maxLevel = maxLevel;
        stat->ResetDefault(); // a stat of the same name made earlier stored its level
        for (int i = 1; i < level; ++i)
            stat->Upgrade();
        stat->SetCurrent_value(value);
        return stat;
    }

    GameCore::IntVariable* Coins(int value) {
        if (!coins) coins = runtime().CreateAsset<GameCore::IntVariable>("Coins");
        coins->SetValue(value);
        return coins;
    }

    /// A need mission on its own entity with one inactive task of type T, and an aggregator A beside it.
    template <class A, class T>
    A* Aggregator(T** task = nullptr) {
        Engine::Entity* entity = Engine::Entity::Create("Need");
        auto* mission = entity->AddComponent<QuestEngine::NeedMission>();
        Engine::Entity* taskEntity = Engine::Entity::Create("Task", entity);
        taskEntity->SetActive(false);
        T* added = taskEntity->AddComponent<T>();
        if (task) *task = added;
        mission->OnValidate();
        auto* aggregator = entity->AddComponent<A>();
        aggregator->NeedsAggregator::OnValidate(); // finds the mission beside it
        return aggregator;
    }

    GameCore::IntVariable* coins = nullptr;
};

} // namespace NeedsTesting
