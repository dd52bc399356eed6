/*
 * Keeps the dead-or-alive flag beside a health stat; `Awake` uses the same path as a later
 * respawn, so both start from a refreshed stat.
 */
#include "progression/stats/PlyaerHealth.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void PlyaerHealth::Awake() {
    Respawn();
}

void PlyaerHealth::Respawn() {
    if (StatType* health = _healthStat.get())
        health->Refresh();
    else
        Engine::Log::Error("PlyaerHealth: _healthStat is not set; assign the health stat.", this);
    _isDead = false;
}

void PlyaerHealth::GetDamage(DamageSystem::DamageValues damage) {
    if (_isDead) return;
    StatType* health = _healthStat.get();
    if (!health) {
        Engine::Log::Error("PlyaerHealth: _healthStat is not set; the hit is ignored.", this);
        return;
    }
    // Raised before the stat is lowered, so listeners still read the health from before the hit.
    _onTakeDamage.Invoke();
    const float left = health->Current_value() - static_cast<float>(damage.Amount);
    health->SetCurrent_value(left);
    // Tests the computed value, whatever the stat stores: 10 health and a hit of 25 leave -15,
    // which is death.
    if (left <= 0.0f) {
        // Set before the event, so a listener that calls `Respawn` does not have its reset
        // overwritten afterwards.
        _isDead = true;
        _onDead.Invoke();
    }
}

void PlyaerHealth::Describe(Engine::TypeBuilder<PlyaerHealth>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _healthStat);
    ENGINE_FIELD(t, _onTakeDamage);
    ENGINE_FIELD(t, _onDead);
    ENGINE_FIELD(t, _isDead);
    t.Operation("Respawn", &PlyaerHealth::Respawn);
    t.Operation<DamageSystem::DamageValues>("GetDamage", &PlyaerHealth::GetDamage);
}

} // namespace QuestEngine
