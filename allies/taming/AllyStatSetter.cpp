/*
 * Copies the player's progress onto an NPC agent. Awake caches the agent, OnEnable and Start both
 * run the full update, and OnUpgradeStat refreshes health alone. Health and damage each check
 * their own source, so a missing stat does not keep the damage from being set.
 */
#include "allies/taming/AllyStatSetter.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void AllyStatSetter::Awake() {
    _ai = GetComponent<Engine::NpcAgent>();
    if (!_ai)
        Engine::Log::Error("AllyStatSetter on " + entity().name() + ": no NpcAgent on the entity to scale.",
                           this);
}

void AllyStatSetter::OnEnable() {
    UpdateAll();
}

void AllyStatSetter::Start() {
    UpdateAll();
}

void AllyStatSetter::UpdateAll() {
    UpdateHealth();
    UpdateDamage();
}

void AllyStatSetter::UpdateHealth() {
    Engine::NpcAgent* ai = _ai.get();
    StatType* health = _health.get();
    if (!ai || !health) return;
    // The cast drops the fraction: a maximum of 149.9 becomes 149.
    ai->SetHealth(static_cast<int>(health->Max_value()));
}

void AllyStatSetter::UpdateDamage() {
    Engine::NpcAgent* ai = _ai.get();
    GameCore::IntVariable* level = _playerLevel.get();
    if (!ai || !level) return;
    ai->SetAttackDamages(level->value());
}

void AllyStatSetter::OnUpgradeStat(StatType* stat) {
    // Stats are compared by identity, not by value. The null test comes first because a null
    // argument would equal an empty `_health`.
    if (stat && stat == _health.get()) UpdateHealth();
}

void AllyStatSetter::Describe(Engine::TypeBuilder<AllyStatSetter>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _health);
    ENGINE_FIELD(t, _playerLevel);
    t.Operation("UpdateHealth", &AllyStatSetter::UpdateHealth);
    t.Operation("UpdateDamage", &AllyStatSetter::UpdateDamage);
    t.Operation<StatType*>("OnUpgradeStat", &AllyStatSetter::OnUpgradeStat);
}

} // namespace QuestEngine
