#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/references/FloatReference.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// True while the stat's fraction of its maximum is at most `_percent` (0..1; equal counts as less).
class StatIsLessThenPercent : public GameCore::ACondition {
public:
    /// `_percent` ≥ stored value ÷ maximum; false (after logging) without a stat.
    [[nodiscard]] bool Value() override;

    Engine::Ref<StatType> _stat;
    GameCore::FloatReference _percent;

    static void Describe(Engine::TypeBuilder<StatIsLessThenPercent>& t);
};

} // namespace QuestEngine
