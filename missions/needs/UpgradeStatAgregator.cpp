/*
 * Decides whether the coin balance can pay for a stat upgrade and picks the stat that the
 * mission's upgrade task will name. The two answers are worked out separately: the first compares
 * prices only, the second levels only. Both walk `_stats`, which validation refills from the
 * content folder.
 */
#include "missions/needs/UpgradeStatAgregator.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/runtime/Content.h"

#include <algorithm>
#include <climits>

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

bool UpgradeStatAgregator::isSatisfied() {
    GameCore::IntVariable* money = _money.get();
    if (!money) {
        Engine::Log::Error(err("Aggregator ") + mb(name()) + err(" has no _money; it serves no need"), this);
        return false;
    }
    const int balance = money->value();
    return std::any_of(_stats.begin(), _stats.end(), [balance](const Engine::Ref<StatType>& stat) {
        return stat && balance >= stat->UpgradePrice();
    });
}

StatType* UpgradeStatAgregator::ChooseStat() const {
    int lowest = INT_MAX;
    std::vector<StatType*> candidates;
    for (const Engine::Ref<StatType>& ref : _stats) {
        StatType* stat = ref.get();
        if (!stat || stat->FullUpgraded()) continue;
        const int level = stat->Level();
        if (level < lowest) {
            lowest = level;
            // A new lowest level drops the candidates gathered so far. With levels 3, 2, 2 the
            // first stat is collected, then discarded at the second, and the two stats of level 2
            // remain.
            candidates.clear();
        }
        if (level == lowest) candidates.push_back(stat);
    }
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return candidates.front();
    return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void UpgradeStatAgregator::PrepareMission() {
    StatType* stat = ChooseStat();
    if (!stat) {
        Engine::Log::Error(
            err("Aggregator ") + mb(name()) + err(" found no stat below its highest level to upgrade"), this);
        return;
    }
    if (NeedMission* mission = _mission.get()) mission->SetStat(stat);
}

void UpgradeStatAgregator::OnValidate() {
    NeedsAggregator::OnValidate();
    // Emptied first, so that validating again does not append the same stats twice.
    _stats.clear();
    for (StatType* stat : Engine::Resources::LoadAll<StatType>("Data/Player/Stats"))
        _stats.emplace_back(stat);
}

void UpgradeStatAgregator::Describe(Engine::TypeBuilder<UpgradeStatAgregator>& t) {
    t.Base<NeedsAggregator>();
    ENGINE_FIELD(t, _money);
    ENGINE_FIELD(t, _stats);
}

} // namespace QuestEngine
