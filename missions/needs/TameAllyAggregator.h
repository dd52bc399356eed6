#pragma once

#include "allies/roster/AllyInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/needs/AllyRoomAggregator.h"

namespace QuestEngine {

/// Serves room for another partner: its mission's reach task leads to the animal of `_allies` nearest to
/// the player.
class TameAllyAggregator final : public AllyRoomAggregator {
public:
    static void Describe(Engine::TypeBuilder<TameAllyAggregator>& t) { t.Base<AllyRoomAggregator>(); }

protected:
    [[nodiscard]] bool HasRoom(AllyInfo& roster) const override { return roster.CanGetAlly(false); }
};

} // namespace QuestEngine
