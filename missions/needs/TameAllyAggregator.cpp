/*
 * Offers a taming mission when the roster has room for another ally and there is an animal in
 * `_allies` to lead the player to.
 */
#include "missions/needs/TameAllyAggregator.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

bool TameAllyAggregator::isSatisfied() {
    AllyInfo* roster = _allyInfo.get();
    if (!roster) {
        Engine::Log::Error(err("Aggregator ") + mb(name()) + err(" has no _allyInfo; it serves no need"),
                           this);
        return false;
    }
    const GameCore::TransformRuntimeSet* allies = _allies.get();
    // An unset or empty set answers false before the roster is asked; `false` requests the check
    // without the roster's events.
    return allies && allies->Count() > 0 && roster->CanGetAlly(false);
}

void TameAllyAggregator::PrepareMission() {
    SetNearestTarget(_allies.get(), _playerTransform.get());
}

void TameAllyAggregator::Describe(Engine::TypeBuilder<TameAllyAggregator>& t) {
    t.Base<NeedsAggregator>();
    ENGINE_FIELD(t, _allyInfo);
    ENGINE_FIELD(t, _allies);
    ENGINE_FIELD(t, _playerTransform);
}

} // namespace QuestEngine
