/*
 * Compares a stat's filled share with a threshold each time it is asked.
 */
#include "missions/needs/StatFillNeed.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

bool StatFillNeed::isNeed() {
    StatType* watched = stat.get();
    if (!watched) {
        // The flag keeps repeated queries from logging the same error each time.
        if (!reportedNoStat_)
            Engine::Log::Error(err("Need ") + mb(name()) + err(" has no stat to watch; it is never needed."),
                               this);
        reportedNoStat_ = true;
        return false;
    }
    // The limit itself counts as needed: at 0.25, a stat of 20 out of 80 is needed, 21 out of 80
    // is not.
    return _minStisfiedPercent.value() >= watched->Percentage();
}

void StatFillNeed::Describe(Engine::TypeBuilder<StatFillNeed>& t) {
    t.Base<ANeed>();
    ENGINE_FIELD(t, stat);
    ENGINE_FIELD(t, _minStisfiedPercent);
    ENGINE_FIELD(t, _countFromFillStat);
}

} // namespace QuestEngine
