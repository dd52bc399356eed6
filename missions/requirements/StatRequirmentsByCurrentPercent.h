#pragma once

#include "engine/object/Ref.h"
#include "missions/requirements/ARequirement.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// Holds while the stat's fill (current value ÷ maximum) is strictly below `minValue` (1 by default:
/// whenever the stat is not full).
class StatRequirmentsByCurrentPercent : public ARequirement {
public:
    [[nodiscard]] bool isSatisfied() override;

    Engine::Ref<StatType> _stat;
    float minValue = 1.0f;

    static void Describe(Engine::TypeBuilder<StatRequirmentsByCurrentPercent>& t);

private:
    bool reportedMissing_ = false;
};

} // namespace QuestEngine
