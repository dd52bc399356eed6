/*
 * Compares the level of one stat with a required minimum, where reaching the minimum is enough; an
 * unset stat counts as not satisfied and is reported once.
 */
#include "missions/requirements/StatRequirement.h"

#include "missions/requirements/MissingRequirementInput.h"

namespace QuestEngine {

bool StatRequirement::isSatisfied() {
    StatType* stat = _stat.get();
    if (!stat) return ReportMissingRequirementInput(*this, "_stat", reportedMissing_);
    return stat->Level() >= _neededLevel.value();
}

void StatRequirement::Describe(Engine::TypeBuilder<StatRequirement>& t) {
    t.Base<ARequirement>();
    ENGINE_FIELD(t, _neededLevel);
    ENGINE_FIELD(t, _stat);
}

} // namespace QuestEngine
