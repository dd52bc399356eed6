#pragma once

#include "damage/IDamagable.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// Lets the game's attacks hurt an NPC agent: forwards every hit to the host's damage receiver on the
/// same entity (the agent), so attackers need to know only the game's damage interface.
class AgentDamagable : public Engine::Component, public DamageSystem::IDamagable {
public:
    /// Hands the hit to the entity's damage receiver; the target is this entity when the record names
    /// none. Logged and dropped when the entity has no receiver.
    void GetDamage(DamageSystem::DamageValues damage) override;

    static void Describe(Engine::TypeBuilder<AgentDamagable>& t);
};

} // namespace QuestEngine
