/*
 * Judges a target by comparing its NPC agent's faction number with the numbers held by a set of
 * friendly faction variables. The answer is both returned and left in _value, where a resolver
 * reads it afterwards.
 */
#include "allies/combat/AgentFationChecker.h"

#include "engine/log/Log.h"
#include "engine/packages/NpcAgent.h"

namespace QuestEngine {

bool AgentFationChecker::CanAttack(Engine::Entity* target) {
    const Engine::NpcAgent* agent = target ? target->GetComponent<Engine::NpcAgent>() : nullptr;
    if (!agent) return _value = authoredValue_;
    GameCore::IntVariableRuntimeSet* friends = _friendsFactions.get();
    if (!friends) {
        Engine::Log::Error("AgentFationChecker on " + name() +
                               ": _friendsFactions is not set, so no faction counts as a friend.",
                           this);
        _value = true;
        return _value;
    }
    bool friendly = false;
    for (GameCore::IntVariable* faction : friends->ToArray())
        if (faction && faction->value() == agent->faction()) friendly = true;
    // With friendly variables holding 1 and 4, an agent of faction 4 gives false and one of
    // faction 2 gives true; an empty set allows every agent.
    _value = !friendly;
    return _value;
}

void AgentFationChecker::Describe(Engine::TypeBuilder<AgentFationChecker>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _friendsFactions);
    ENGINE_FIELD(t, _value);
    t.Operation<Engine::Entity*>("CanAttack", &AgentFationChecker::CanAttack);
}

} // namespace QuestEngine
