/*
 * Collects missions once on Awake, filters them by their requirements on every query, and starts a
 * random one of those that pass. The check and the choice share one filter, so they apply the same
 * rule, but each runs it afresh because requirements can change in between.
 */
#include "missions/controllers/SideMissionController.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

void SideMissionController::Awake() {
    missions.clear();
    for (AMission* mission : entity().GetComponentsInChildren<AMission>(false))
        missions.emplace_back(mission);
}

std::vector<AMission*> SideMissionController::missionsPool() const {
    std::vector<AMission*> pool;
    for (const Engine::Ref<AMission>& mission : missions)
        if (AMission* live = mission.get(); live && live->isSatisfiedRequirements()) pool.push_back(live);
    return pool;
}

bool SideMissionController::CheckRequriments() {
    return !missionsPool().empty();
}

void SideMissionController::ChooseMission() {
    const std::vector<AMission*> pool = missionsPool();
    if (pool.empty()) {
        Engine::Log::Error(err("Side controller ") + mb(name()) +
                               err(" was asked to choose, but no side mission's requirements hold"),
                           this);
        return;
    }
    // With three eligible missions the call is Range(0, 3) and the result indexes the pool
    // directly, so the pool must not be empty here. The base starts whatever `_current` holds, so
    // it is set first.
    _current = pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
    AMissionController::ChooseMission();
}

void SideMissionController::Describe(Engine::TypeBuilder<SideMissionController>& t) {
    t.Base<AMissionController>();
}

} // namespace QuestEngine
