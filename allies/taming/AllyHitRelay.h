#pragma once

#include "damage/DamageValues.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// Lands an agent's own attacks: wired to the attack event of an ally's agent (through its
/// `OnDeathNPCEvents`), it hands each hit to the damage interface of the entity the hit names, so a
/// partner's bites hurt what it fights.
class AllyHitRelay : public Engine::Component {
public:
    /// Gives `damageValues` to its target's `IDamagable`. A hit without a live target, or on a target
    /// that cannot be hurt, is dropped.
    void Deliver(DamageSystem::DamageValues damageValues);

    static void Describe(Engine::TypeBuilder<AllyHitRelay>& t);
};

} // namespace QuestEngine
