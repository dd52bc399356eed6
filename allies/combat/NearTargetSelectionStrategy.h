#pragma once

#include "GameCore/variables/TransformVariable.h"
#include "allies/combat/SelectionStrategy.h"

namespace QuestEngine {

/// Chooses the candidate nearest to the player (ties: the one added first).
class NearTargetSelectionStrategy : public SelectionStrategy {
public:
    /// The nearest live candidate; the first one added when the player is not known (logged).
    [[nodiscard]] Engine::Transform* Target() override;

    Engine::Ref<GameCore::TransformVariable> _player;

    static void Describe(Engine::TypeBuilder<NearTargetSelectionStrategy>& t);
};

} // namespace QuestEngine
