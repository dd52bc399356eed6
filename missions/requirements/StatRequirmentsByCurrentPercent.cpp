/*
 * Gates a mission on how empty a stat is, rather than on its level.
 */
#include "missions/requirements/StatRequirmentsByCurrentPercent.h"

#include "missions/requirements/MissingRequirementInput.h"

namespace QuestEngine {

bool StatRequirmentsByCurrentPercent::isSatisfied() {
    StatType* stat = _stat.get();
    if (!stat) return ReportMissingRequirementInput(*this, "_stat", reportedMissing_);
    // The comparison is strict: with `minValue` 0.5, a fill of 0.49 passes and 0.5 does not.
    return stat->Percentage() < minValue;
}

void StatRequirmentsByCurrentPercent::Describe(Engine::TypeBuilder<StatRequirmentsByCurrentPercent>& t) {
    t.Base<ARequirement>();
    ENGINE_FIELD(t, _stat);
    ENGINE_FIELD(t, minValue);
}

} // namespace QuestEngine
