/*
 * Forwards a hit to the IDamagable on the entity that the hit itself names as its target. The
 * relay keeps no state and consults neither the damager nor its own entity.
 */
#include "allies/taming/AllyHitRelay.h"

#include "damage/IDamagable.h"
#include "engine/core/Entity.h"

namespace QuestEngine {

void AllyHitRelay::Deliver(DamageSystem::DamageValues damageValues) {
    Engine::Entity* target = damageValues.Target.get();
    if (!target) return;
    if (auto* damagable = target->GetComponent<DamageSystem::IDamagable>())
        damagable->GetDamage(damageValues);
}

void AllyHitRelay::Describe(Engine::TypeBuilder<AllyHitRelay>& t) {
    t.Base<Engine::Component>();
    t.Operation<DamageSystem::DamageValues>("Deliver", &AllyHitRelay::Deliver);
}

} // namespace QuestEngine
