#pragma once

#include "GameCore/variables/IntVariable.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/packages/NpcAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// Scales an ally with the player: its health is the maximum of the player's health stat at the stat's
/// level, and each of its attacks deals the player level. Applied on the first frame, whenever enabled,
/// and (health) when the stat is upgraded.
class AllyStatSetter : public Engine::Component {
public:
    /// The agent's health = the maximum of `_health` at its level, truncated toward zero.
    void UpdateHealth();
    /// The agent's three attack damages = the player level.
    void UpdateDamage();
    /// `UpdateHealth()` when `stat` is `_health`; other stats are ignored.
    void OnUpgradeStat(StatType* stat);

    Engine::Ref<StatType> _health;
    Engine::Ref<GameCore::IntVariable> _playerLevel;

    static void Describe(Engine::TypeBuilder<AllyStatSetter>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void UpdateAll();

    Engine::Ref<Engine::NpcAgent> _ai; // on the same entity, taken when created
};

} // namespace QuestEngine
