/*
 * Sets an NPC agent's behaviour from the player's level each time the component is enabled. Awake
 * looks up the agent on the same entity and OnEnable relies on that handle, doing nothing when the
 * agent or the level variable is missing.
 */
#include "allies/taming/AgressionByPplayerStats.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void AgressionByPplayerStats::Awake() {
    _ai = GetComponent<Engine::NpcAgent>();
    if (!_ai)
        Engine::Log::Error("AgressionByPplayerStats on " + entity().name() + ": no NpcAgent on the entity.",
                           this);
}

void AgressionByPplayerStats::OnEnable() {
    Engine::NpcAgent* ai = _ai.get();
    GameCore::IntVariable* level = _playerLevel.get();
    if (!ai || !level) return;
    // Strictly greater: with the default threshold of 5, level 5 gives Passive and level 6 gives
    // Aggressive.
    ai->SetBehaviour(level->value() > _aggressiveLevelOn.value() ? Engine::NpcBehaviour::Aggressive
                                                                 : Engine::NpcBehaviour::Passive);
}

void AgressionByPplayerStats::Describe(Engine::TypeBuilder<AgressionByPplayerStats>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _playerLevel);
    ENGINE_FIELD(t, _aggressiveLevelOn);
}

} // namespace QuestEngine
