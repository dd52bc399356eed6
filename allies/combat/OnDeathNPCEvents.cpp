/*
 * Forwards an NPC agent's signals into the authored events `_onAttack` and `_onDeath`. `Awake`
 * connects to the agent on the same entity, and `OnDestroy` drops those connections. A death can
 * arrive from the agent or as an animator message resolved by name through the type registry; both
 * end in `OnDeath`. No state is kept between calls, so each one raises `_onDeath` again.
 */
#include "allies/combat/OnDeathNPCEvents.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace QuestEngine {

void OnDeathNPCEvents::Awake() {
    _agent = GetComponent<Engine::NpcAgent>();
    Engine::NpcAgent* agent = _agent.get();
    if (!agent) {
        Engine::Log::Warning(
            "OnDeathNPCEvents on " + name() + ": no NpcAgent on the entity; no attack is relayed.", this);
        return;
    }
    // The handlers capture `this`, so the connections are kept for `OnDestroy` to clear; otherwise
    // the agent could call into a destroyed component.
    agentConnections_ +=
        agent->onAttack.Connect([this](const Engine::DamageInfo& damage) { OnAgentAttack(damage); });
    // Read once here: changing the flag later has no effect on this instance.
    if (_relayAgentDeath)
        agentConnections_ += agent->onDeath.Connect([this](Engine::NpcAgent&) { OnEndDeathAnimation(); });
}

void OnDeathNPCEvents::OnDestroy() {
    agentConnections_.Clear();
}

void OnDeathNPCEvents::OnAgentAttack(const Engine::DamageInfo& damage) {
    _onAttack.Invoke(DamageSystem::DamageValues{damage.amount, damage.damager, damage.target});
}

void OnDeathNPCEvents::OnDeath() {
    _onDeath.Invoke(&entity());
}

void OnDeathNPCEvents::OnEndDeathAnimation() {
    OnDeath();
}

void OnDeathNPCEvents::OnAnimatorBehaviourMessage(const std::string& message, Engine::Object* value) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(typeName());
    if (type)
        for (const Engine::OperationInfo* operation : type->FindOperations(message)) {
            // The first operation that fits wins. An object is passed only if the operation
            // accepts it; one without parameters runs anyway and the value is dropped.
            if (operation->TakesObject() && value && operation->AcceptsObject(value)) {
                operation->InvokeWithObject(*this, value);
                return;
            }
            if (operation->parameters().empty()) {
                operation->InvokeWithoutArguments(*this);
                return;
            }
        }
    Engine::Log::Error("OnDeathNPCEvents on " + name() + ": no operation \"" + message +
                           "\" to call for an animator message.",
                       this);
}

void OnDeathNPCEvents::Describe(Engine::TypeBuilder<OnDeathNPCEvents>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _onDeath);
    ENGINE_FIELD(t, _onAttack);
    ENGINE_FIELD(t, _relayAgentDeath);
    t.Operation("OnDeath", &OnDeathNPCEvents::OnDeath);
    t.Operation("OnEndDeathAnimation", &OnDeathNPCEvents::OnEndDeathAnimation);
}

} // namespace QuestEngine
