/*
 * Decides whether the roster can take one more animal and points the mission at the nearest
 * candidate. The shared part is here, while HasRoom supplies the check that differs between
 * subclasses.
 */
#include "missions/needs/AllyRoomAggregator.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

bool AllyRoomAggregator::isSatisfied() {
    AllyInfo* roster = _allyInfo.get();
    if (!roster) {
        Engine::Log::Error(err("Aggregator ") + mb(name()) + err(" has no _allyInfo; it serves no need"),
                           this);
        return false;
    }
    const GameCore::TransformRuntimeSet* allies = _allies.get();
    // The set is tested before the roster, so HasRoom is not asked when there is no animal to lead
    // to.
    return allies && allies->Count() > 0 && HasRoom(*roster);
}

void AllyRoomAggregator::PrepareMission() {
    NeedMission* mission = _mission.get();
    if (!mission) {
        Engine::Log::Error(err("Aggregator ") + mb(name()) + err(" has no mission to prepare"), this);
        return;
    }
    GameCore::TransformRuntimeSet* allies = _allies.get();
    GameCore::TransformVariable* player = _playerTransform.get();
    Engine::Transform* from = player ? player->value() : nullptr;
    // The search needs both the set and the player's transform; the message below tells a missing
    // player from an empty search.
    Engine::Transform* nearest = allies && from ? allies->FindNearWith(*from) : nullptr;
    if (!nearest)
        Engine::Log::Error(err("Aggregator ") + mb(name()) +
                               err(from ? " found no animal to lead to" : " has no player transform"),
                           this);
    // Null is passed on too, so a target from an earlier need does not remain.
    mission->SetTarget(nearest);
}

void AllyRoomAggregator::Describe(Engine::TypeBuilder<AllyRoomAggregator>& t) {
    t.Base<NeedsAggregator>();
    ENGINE_FIELD(t, _allyInfo);
    ENGINE_FIELD(t, _allies);
    ENGINE_FIELD(t, _playerTransform);
}

} // namespace QuestEngine
