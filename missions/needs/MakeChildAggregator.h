#pragma once

#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/TransformVariable.h"
#include "allies/roster/AllyInfo.h"
#include "missions/needs/NeedsAggregator.h"

namespace QuestEngine {

/// Serves room for another child: its mission's reach task leads to the animal of `_allies` nearest to the
/// player.
class MakeChildAggregator : public NeedsAggregator {
public:
    /// The roster can take another child (asked without its events) and `_allies` has a member to lead to:
    /// with none the reach task would have no target.
    [[nodiscard]] bool isSatisfied() override;
    /// Gives the mission's reach task the member of `_allies` nearest to the player.
    void PrepareMission() override;

    Engine::Ref<AllyInfo> _allyInfo;
    Engine::Ref<GameCore::TransformRuntimeSet> _allies;
    Engine::Ref<GameCore::TransformVariable> _playerTransform;

    static void Describe(Engine::TypeBuilder<MakeChildAggregator>& t);
};

} // namespace QuestEngine
