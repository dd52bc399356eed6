#pragma once

#include "GameCore/references/IntReference.h"
#include "allies/combat/ICanAttackResolver.h"
#include "allies/combat/ITargetCollector.h"
#include "damage/DamageValues.h"
#include "damage/GameEventDamageValues.h"
#include "engine/core/Component.h"

#include <vector>

namespace QuestEngine {

/// Deals melee damage to everything in reach at the hit moment of an attack. Reach triggers or
/// detection add and remove targets; `MakeAttack` hits each of them that the resolver allows and that
/// can be hurt, the most recently added first.
class MeleeAttack : public Engine::Component, public ITargetCollector {
public:
    /// Hits every target in reach, from the last added to the first; targets that no longer exist are
    /// dropped from the list.
    void MakeAttack();
    /// Appends `target`: an entity that enters twice is hit twice.
    void AddTarget(Engine::Entity* target) override;
    /// Removes one occurrence of `target`.
    void RemoveTarget(Engine::Entity* target) override;

    [[nodiscard]] const std::vector<Engine::Ref<Engine::Entity>>& targets() const { return _targets; }
    /// The record of the last resolved hit, allowed or not.
    [[nodiscard]] const DamageSystem::DamageValues& damageValues() const { return _damageValues; }
    /// The attacker named in every hit: the animal character at or above this component, if any (looked
    /// up when created and, while there is none, again at each hit).
    [[nodiscard]] Engine::Entity* damager() const { return _damager.get(); }

    std::vector<Engine::Ref<Engine::Entity>> _targets; ///< in reach now; duplicates allowed
    GameCore::IntReference _damage{10};                ///< per hit
    DamageSystem::DamageEvent _onAttack;               ///< after each target took its hit

    static void Describe(Engine::TypeBuilder<MeleeAttack>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResolveDamage(Engine::Entity& target);
    void FindDamager();

    Engine::Ref<ICanAttackResolver> _attackReloclver; // on the same entity, taken when created
    DamageSystem::DamageValues _damageValues;
    Engine::Ref<Engine::Entity> _damager;
};

} // namespace QuestEngine
