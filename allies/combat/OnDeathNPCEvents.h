#pragma once

#include "GameCore/events/SceneEventEntity.h"
#include "damage/GameEventDamageValues.h"
#include "engine/core/Component.h"
#include "engine/events/Connection.h"
#include "engine/packages/NpcAgent.h"

#include <string>

namespace QuestEngine {

/// Relays an NPC's attacks and death to authored wiring: each attack of the entity's agent raises
/// `_onAttack` with the hit, and the end of the death animation raises `_onDeath` with this entity
/// (what a kill task counts). With `_relayAgentDeath` set, the agent's own death counts as the end of
/// the death animation, for animals that have none.
class OnDeathNPCEvents : public Engine::Component {
public:
    /// Raises `_onDeath` with this entity.
    void OnDeath();
    /// The death animation ended: `OnDeath()`.
    void OnEndDeathAnimation();
    /// Calls this component's operation named `message`, with `value` when it takes an object
    /// (animator states use it to call `OnEndDeathAnimation`). An unknown operation is logged.
    void OnAnimatorBehaviourMessage(const std::string& message, Engine::Object* value);

    GameCore::SceneEventEntity _onDeath;
    DamageSystem::DamageEvent _onAttack;
    bool _relayAgentDeath = false;

    static void Describe(Engine::TypeBuilder<OnDeathNPCEvents>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAgentAttack(const Engine::DamageInfo& damage);

    Engine::Ref<Engine::NpcAgent> _agent;
    Engine::Connections agentConnections_;
};

} // namespace QuestEngine
