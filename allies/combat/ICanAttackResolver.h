#pragma once

namespace Engine {
class Entity;
}

namespace QuestEngine {

/// Decides whether an attacker may hit a target.
class ICanAttackResolver {
public:
    virtual ~ICanAttackResolver() = default;
    /// The combined answer for `target` (may be null).
    [[nodiscard]] virtual bool CanAttack(Engine::Entity* target) = 0;
};

} // namespace QuestEngine
