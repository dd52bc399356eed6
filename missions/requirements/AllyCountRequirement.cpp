#include "missions/requirements/AllyCountRequirement.h"

#include "engine/runtime/Content.h"
#include "missions/requirements/MissingRequirementInput.h"

#include <algorithm>

namespace QuestEngine {

bool AllyCountRequirement::isSatisfied() {
    GameCore::IntVariable* count = _allyCount.get();
    if (!count) return ReportMissingRequirementInput(*this, "_allyCount", reportedMissing_);
    // A counter that fell below zero (a recorded partner that died again) counts as no allies.
    return std::max(count->value(), 0) >= _neededAllyCount.value();
}

void AllyCountRequirement::OnValidate() {
    if (!_allyCount) _allyCount = Engine::Resources::Load<GameCore::IntVariable>("Data/AllyInfo/AllyCount");
}

void AllyCountRequirement::Describe(Engine::TypeBuilder<AllyCountRequirement>& t) {
    t.Base<ARequirement>();
    ENGINE_FIELD(t, _allyCount);
    ENGINE_FIELD(t, _neededAllyCount);
}

} // namespace QuestEngine
