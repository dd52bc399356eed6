#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "damage/DamageValues.h"
#include "damage/IDamagable.h"
#include "engine/core/Component.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// The player's health on a stat: hits lower it, the hit that takes it to 0 or below kills the player
/// once, and hits to a dead player are ignored until `Respawn()`. Created full and alive.
class PlyaerHealth : public Engine::Component, public DamageSystem::IDamagable {
public:
    /// Fills the health stat and brings the player back to life.
    void Respawn();
    /// Raises `_onTakeDamage`, lowers the health by the amount and, when that leaves none, dies
    /// (raises `_onDead`). Ignored while dead.
    void GetDamage(DamageSystem::DamageValues damage) override;
    [[nodiscard]] bool IsDead() const { return _isDead; }

    Engine::Ref<StatType> _healthStat;
    GameCore::SceneEventVoid _onTakeDamage;
    GameCore::SceneEventVoid _onDead;
    bool _isDead = false;

    static void Describe(Engine::TypeBuilder<PlyaerHealth>& t);

protected:
    void Awake() override;
};

} // namespace QuestEngine
