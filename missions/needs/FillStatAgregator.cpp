/*
 * Looks through `_needs` for a stat to refill and turns the first hit into the mission's item
 * count.
 */
#include "missions/needs/FillStatAgregator.h"

#include "engine/log/Log.h"
#include "missions/needs/StatFillNeed.h"

namespace QuestEngine {

bool FillStatAgregator::isSatisfied() {
    for (const Engine::Ref<ANeed>& need : _needs)
        if (ANeed* live = need.get(); live && live->isNeed()) return true;
    return false;
}

void FillStatAgregator::PrepareMission() {
    ANeed* first = nullptr;
    // Needs are asked again, as isSatisfied keeps no result.
    for (const Engine::Ref<ANeed>& need : _needs)
        if (ANeed* live = need.get(); live && live->isNeed()) {
            first = live;
            break;
        }
    // A null `first` casts to null, so one check covers both no need and a need of another kind;
    // later entries are not tried.
    auto* fill = dynamic_cast<StatFillNeed*>(first);
    if (!fill) {
        Engine::Log::Error("Not Found not satisfied stat!", this);
        return;
    }
    if (NeedMission* mission = _mission.get()) mission->SetCount(fill->CountFromFillStat());
}

void FillStatAgregator::Describe(Engine::TypeBuilder<FillStatAgregator>& t) {
    t.Base<NeedsAggregator>();
}

} // namespace QuestEngine
