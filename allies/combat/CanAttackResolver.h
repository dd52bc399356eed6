#pragma once

#include "GameCore/conditions/LogicResover.h"
#include "allies/combat/ICanAttackCheсker.h"
#include "allies/combat/ICanAttackResolver.h"
#include "engine/core/Component.h"

#include <vector>

namespace QuestEngine {

/// Combines the can-attack checkers on its entity (taken when it is created, in component order)
/// with an AND or OR logic. Without checkers it answers `_defaultValue`.
class CanAttackResolver : public Engine::Component, public ICanAttackResolver {
public:
    /// Asks every checker about `target` (so each one's value describes it), then resolves `_logic`.
    /// `_defaultValue` when there are no live checkers or no logic (the latter is logged).
    [[nodiscard]] bool CanAttack(Engine::Entity* target) override;
    /// Whether any checker was found.
    [[nodiscard]] bool haveChekers() const { return !_chekers.empty(); }

    bool _defaultValue = true;
    Engine::Ref<GameCore::LogicResover> _logic;

    static void Describe(Engine::TypeBuilder<CanAttackResolver>& t);

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<ICanAttackCheсker>> _chekers;
};

} // namespace QuestEngine
