#pragma once

#include "GameCore/conditions/ILogicElement.h"

namespace Engine {
class Entity;
}

namespace QuestEngine {

/// One input of a can-attack decision. `CanAttack` evaluates a target and keeps the answer, which
/// `Value()` then reads, so that a logic resolver can combine the answers about one target.
class ICanAttackCheсker : public GameCore::ILogicElement {
public:
    /// Evaluates `target` (may be null), stores the answer in `Value()` and returns it.
    virtual bool CanAttack(Engine::Entity* target) = 0;
};

} // namespace QuestEngine
