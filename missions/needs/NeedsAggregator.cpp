/*
 * Holds what the concrete aggregators share: finding their mission and describing the common
 * fields.
 */
#include "missions/needs/NeedsAggregator.h"

#include "engine/core/Entity.h"

namespace QuestEngine {

void NeedsAggregator::OnValidate() {
    // A mission already assigned is kept.
    if (!_mission) _mission = entity().GetComponent<NeedMission>();
}

void NeedsAggregator::Describe(Engine::TypeBuilder<NeedsAggregator>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _mission);
    ENGINE_FIELD(t, _needs);
}

} // namespace QuestEngine
