/*
 * Offers a child mission when the roster has room, choosing the target from the same `_allies` set
 * that the check requires to be non-empty.
 */
#include "missions/needs/MakeChildAggregator.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

bool MakeChildAggregator::isSatisfied() {
    AllyInfo* roster = _allyInfo.get();
    if (!roster) {
        Engine::Log::Error(err("Aggregator ") + mb(name()) + err(" has no _allyInfo; it serves no need"),
                           this);
        return false;
    }
    const GameCore::TransformRuntimeSet* allies = _allies.get();
    // The roster is asked last, only when there is an animal to lead to; `false` keeps its events
    // from being raised by a mere query.
    return allies && allies->Count() > 0 && roster->CanGetChild(false);
}

void MakeChildAggregator::PrepareMission() {
    SetNearestTarget(_allies.get(), _playerTransform.get());
}

void MakeChildAggregator::Describe(Engine::TypeBuilder<MakeChildAggregator>& t) {
    t.Base<NeedsAggregator>();
    ENGINE_FIELD(t, _allyInfo);
    ENGINE_FIELD(t, _allies);
    ENGINE_FIELD(t, _playerTransform);
}

} // namespace QuestEngine
