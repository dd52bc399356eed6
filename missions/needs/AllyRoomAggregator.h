#pragma once

#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/TransformVariable.h"
#include "allies/roster/AllyInfo.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/needs/NeedsAggregator.h"

namespace QuestEngine {

/// Serves room in the roster for another animal of one kind (a partner, a child): its mission's reach
/// task leads to the animal of `_allies` nearest to the player. The kinds differ only in the roster
/// check they ask.
class AllyRoomAggregator : public NeedsAggregator {
public:
    /// The roster has room (asked without its events) and `_allies` has a member to lead to: with none
    /// the reach task would have no target.
    [[nodiscard]] bool isSatisfied() final;
    /// Gives the mission's reach task the member of `_allies` nearest to the player; with no member (or
    /// no player) the reach task gets no target and an error is logged.
    void PrepareMission() final;

    Engine::Ref<AllyInfo> _allyInfo;
    Engine::Ref<GameCore::TransformRuntimeSet> _allies;
    Engine::Ref<GameCore::TransformVariable> _playerTransform;

    static void Describe(Engine::TypeBuilder<AllyRoomAggregator>& t);

protected:
    /// The roster's check for this kind of animal, without its refusal events.
    [[nodiscard]] virtual bool HasRoom(AllyInfo& roster) const = 0;
};

} // namespace QuestEngine
