#include "missions/needs/NeedsAggregator.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

void NeedsAggregator::OnValidate() {
    if (!_mission) _mission = entity().GetComponent<NeedMission>();
}

void NeedsAggregator::SetNearestTarget(GameCore::TransformRuntimeSet* allies,
                                       GameCore::TransformVariable* player) {
    NeedMission* mission = _mission.get();
    if (!mission) {
        Engine::Log::Error(err("Aggregator ") + mb(name()) + err(" has no mission to prepare"), this);
        return;
    }
    Engine::Transform* from = player ? player->value() : nullptr;
    Engine::Transform* nearest = allies && from ? allies->FindNearWith(*from) : nullptr;
    if (!nearest)
        Engine::Log::Error(err("Aggregator ") + mb(name()) +
                               err(from ? " found no animal to lead to" : " has no player transform"),
                           this);
    mission->SetTarget(nearest);
}

void NeedsAggregator::Describe(Engine::TypeBuilder<NeedsAggregator>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _mission);
    ENGINE_FIELD(t, _needs);
}

} // namespace QuestEngine
