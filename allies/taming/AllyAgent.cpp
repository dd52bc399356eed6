/*
 * Drives an NPC agent through taming and the fights that follow. Awake caches the agent, and Tame
 * turns it into a follower and sets `_isTamed` last. That flag then decides whether OnAttack
 * reacts at all and whether OnNPCDeath restores the companion behaviour.
 */
#include "allies/taming/AllyAgent.h"

#include "GameCore/tools/StringExtensions.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"

namespace QuestEngine {

void AllyAgent::Awake() {
    _ai = GetComponent<Engine::NpcAgent>();
    if (!_ai)
        Engine::Log::Error(
            "AllyAgent on " + entity().name() + ": no NpcAgent on the entity; it cannot be tamed.", this);
}

void AllyAgent::Tame(Engine::Transform* target) {
    Engine::NpcAgent* ai = _ai.get();
    if (!target || !ai) return;
    // An agent that is not ready gets only a callback here. `_isTamed` stays false until that
    // callback enters Tame again and runs the steps below.
    if (!ai->isInitialized()) {
        // Deferred, not lost: handles, since either side may be gone by the time the agent is ready.
        ai->AddInitializedCallback(
            [self = Engine::Ref<AllyAgent>(this), leader = Engine::Ref<Engine::Transform>(target)] {
                // Both handles are resolved when the callback runs; if the ally or the leader is
                // gone by then, the request ends without effect.
                if (AllyAgent* agent = self.get())
                    if (Engine::Transform* live = leader.get()) agent->Tame(live);
            });
        return;
    }
    // `Component::` is needed because this class's own transform() returns a pointer and hides the
    // base's. An agent without a navigation agent skips the warp and is tamed all the same.
    if (Engine::NavMeshAgent* navigation = ai->navAgent())
        navigation->Warp(Component::transform().position());
    ai->SetBehaviour(Engine::NpcBehaviour::Cautious);
    ai->SetAgentTag("Untagged");
    ai->SetDetectionMask(0);
    ai->Tame(target);
    ai->SetFollowerTarget(target);
    ai->SwitchToCompanion();
    _isTamed = true;
}

void AllyAgent::SetName(const std::string& allyName, bool isChild) {
    Engine::NpcAgent* ai = _ai.get();
    if (!ai) return;
    ai->healthBar().name = allyName;
    ai->healthBar().title =
        isChild ? GameCore::StringExtensions::magenta("Child") : GameCore::StringExtensions::green("Partner");
    ai->ShowUI(true);
}

void AllyAgent::OnAttack(DamageSystem::DamageValues damageValues) {
    Engine::NpcAgent* ai = _ai.get();
    Engine::Entity* damager = damageValues.Damager.get();
    Engine::Entity* target = damageValues.Target.get();
    if (!_isTamed || !ai || !damager || !target) return;
    // A damager that carries no NpcAgent passes this test and counts as alive.
    if (const auto* damagerAgent = damager->GetComponent<Engine::NpcAgent>();
        damagerAgent && damagerAgent->isDead())
        return;
    Engine::Entity* opponent = nullptr;
    // If the player hits a wolf or a wolf hits the player, the opponent is the wolf both times.
    // With the Player tag on neither side it stays null.
    if (damager->CompareTag(PlayerTag))
        opponent = target;
    else if (target->CompareTag(PlayerTag))
        opponent = damager;
    // The hit that killed the opponent is heard after its death: a corpse is no one to fight.
    if (opponent)
        if (const auto* opponentAgent = opponent->GetComponent<Engine::NpcAgent>();
            opponentAgent && opponentAgent->isDead())
            opponent = nullptr;
    // The current target is not consulted, so a new hit involving the player can redirect a
    // partner that is already fighting.
    if (opponent) {
        ai->SetCombatTarget(&opponent->transform());
        return;
    }
    // Reached without a live opponent. A partner that still has a target is left to it; only an
    // idle one goes back to following.
    if (!ai->currentTarget()) {
        ai->SetCombatState(Engine::NpcCombatState::NotActive);
        ai->ResumeFollowing();
    }
}

void AllyAgent::OnNPCDeath(Engine::Entity* target) {
    Engine::NpcAgent* ai = _ai.get();
    if (!ai || !target) return;
    Engine::Transform* current = ai->currentTarget();
    // The agent keeps its target as a Transform while the event names an Entity, so the two are
    // compared by entity. The death of anyone else is ignored.
    if (!current || &current->entity() != target) return;
    ai->ClearTarget();
    ai->SetCombatState(Engine::NpcCombatState::NotActive);
    ai->SetAttacking(false);
    // A wild agent drops its dead target too, but its behaviour is not touched here.
    if (_isTamed) ai->SetBehaviour(Engine::NpcBehaviour::Companion);
}

void AllyAgent::OnNPCDeath(Engine::Transform* target) {
    OnNPCDeath(target ? &target->entity() : nullptr);
}

void AllyAgent::Describe(Engine::TypeBuilder<AllyAgent>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _isTamed);
    t.Operation<Engine::Transform*>("Tame", &AllyAgent::Tame);
    t.Operation<DamageSystem::DamageValues>("OnAttack", &AllyAgent::OnAttack);
    // Both overloads share one operation name; the template argument picks which of them the
    // address refers to.
    t.Operation<Engine::Entity*>("OnNPCDeath", &AllyAgent::OnNPCDeath);
    t.Operation<Engine::Transform*>("OnNPCDeath", &AllyAgent::OnNPCDeath);
}

} // namespace QuestEngine
