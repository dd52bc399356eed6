#include "allies/combat/MeleeAttack.h"

#include "damage/IDamagable.h"
#include "engine/packages/AnimalController.h"

#include <algorithm>

namespace QuestEngine {

void MeleeAttack::Awake() {
    _attackReloclver = GetComponent<ICanAttackResolver>();
    FindDamager();
}

void MeleeAttack::FindDamager() {
    Engine::AnimalController* character = GetComponentInParent<Engine::AnimalController>();
    _damager = character ? &character->entity() : nullptr;
}

void MeleeAttack::OnDestroy() {
    _targets.clear();
}

void MeleeAttack::MakeAttack() {
    // A hit may change the list (a target that dies leaves reach), so the walk goes over a copy and
    // skips targets that left meanwhile.
    const std::vector<Engine::Ref<Engine::Entity>> inReach = _targets;
    for (auto it = inReach.rbegin(); it != inReach.rend(); ++it) {
        Engine::Entity* target = it->get();
        if (!target) {
            auto stale = std::find(_targets.begin(), _targets.end(), *it);
            if (stale != _targets.end()) _targets.erase(stale);
            continue;
        }
        if (std::find(_targets.begin(), _targets.end(), *it) == _targets.end()) continue;
        ResolveDamage(*target);
    }
}

void MeleeAttack::ResolveDamage(Engine::Entity& target) {
    // Gear taken from a pool wakes before it is put under its character: look again until found.
    if (!_damager) FindDamager();
    ICanAttackResolver* resolver = _attackReloclver.get();
    const bool allowed = resolver ? resolver->CanAttack(&target) : true;
    _damageValues =
        DamageSystem::DamageValues{_damage.value(), _damager, Engine::Ref<Engine::Entity>(&target)};
    if (!allowed) return;
    // Something that cannot be hurt (a rock in reach) takes nothing, by design.
    DamageSystem::IDamagable* damagable = target.GetComponent<DamageSystem::IDamagable>();
    if (!damagable) return;
    const DamageSystem::DamageValues hit = _damageValues;
    damagable->GetDamage(hit);
    _onAttack.Invoke(hit);
}

void MeleeAttack::AddTarget(Engine::Entity* target) {
    if (target) _targets.emplace_back(target);
}

void MeleeAttack::RemoveTarget(Engine::Entity* target) {
    if (!target) return;
    auto found = std::find(_targets.begin(), _targets.end(), Engine::Ref<Engine::Entity>(target));
    if (found != _targets.end()) _targets.erase(found);
}

void MeleeAttack::Describe(Engine::TypeBuilder<MeleeAttack>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _targets);
    ENGINE_FIELD(t, _damage);
    ENGINE_FIELD(t, _onAttack);
    t.Operation("MakeAttack", &MeleeAttack::MakeAttack);
    t.Operation<Engine::Entity*>("AddTarget", &MeleeAttack::AddTarget);
    t.Operation<Engine::Entity*>("RemoveTarget", &MeleeAttack::RemoveTarget);
}

} // namespace QuestEngine
