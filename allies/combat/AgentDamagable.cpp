/*
 * Translates a hit from the game's damage record into the engine's damage info and passes it to
 * the receiver on the same entity. The receiver is looked up anew for each hit, so nothing is
 * cached that could go stale.
 */
#include "allies/combat/AgentDamagable.h"

#include "engine/log/Log.h"
#include "engine/packages/IDamageReceiver.h"

namespace QuestEngine {

void AgentDamagable::GetDamage(DamageSystem::DamageValues damage) {
    Engine::IDamageReceiver* receiver = GetComponent<Engine::IDamageReceiver>();
    if (!receiver) {
        Engine::Log::Error("AgentDamagable on " + name() +
                               ": no damage receiver (NPC agent) on the entity; the hit is dropped.",
                           this);
        return;
    }
    Engine::DamageInfo info;
    info.amount = damage.Amount;
    info.damager = damage.Damager;
    // Falls back to this entity, so the receiver gets a target even from a record that names none.
    info.target = damage.Target ? damage.Target : Engine::Ref<Engine::Entity>(&entity());
    receiver->ReceiveDamage(info);
}

void AgentDamagable::Describe(Engine::TypeBuilder<AgentDamagable>& t) {
    t.Base<Engine::Component>();
    t.Operation<DamageSystem::DamageValues>("GetDamage", &AgentDamagable::GetDamage);
}

} // namespace QuestEngine
