#pragma once

#include "GameCore/references/FloatReference.h"
#include "GameCore/references/IntReference.h"
#include "engine/object/Ref.h"
#include "missions/needs/ANeed.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// A stat that has fallen to `_minStisfiedPercent` of its maximum or below; a fill mission for it
/// asks for `_countFromFillStat` items.
class StatFillNeed : public ANeed {
public:
    /// `_minStisfiedPercent` ≥ the stat's stored value ÷ its maximum. Without a stat: false, logged once.
    [[nodiscard]] bool isNeed() override;

    [[nodiscard]] StatType* Stat() const { return stat.get(); }
    [[nodiscard]] int CountFromFillStat() const { return _countFromFillStat.value(); }

    Engine::Ref<StatType> stat;
    GameCore::FloatReference _minStisfiedPercent{0.25f};
    GameCore::IntReference _countFromFillStat{15};

    static void Describe(Engine::TypeBuilder<StatFillNeed>& t);

private:
    bool reportedNoStat_ = false;
};

} // namespace QuestEngine
