#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "GameCore/tools/SceneEventName.h"
#include "engine/packages/NpcAgent.h"

namespace QuestEngine {

using SceneEventAgent = Engine::SceneEvent<Engine::NpcAgent*>;

class GameEventListenerAgent;

/// A game event carrying an NPC agent.
class GameEventAgent : public GameCore::TypedGameEvent<GameEventListenerAgent, Engine::NpcAgent*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventAgent>& t) { DescribeEvent(t); }
};

/// Hears an NPC agent event; the standard typed listener.
class GameEventListenerAgent : public GameCore::StandardGameEventListener<GameEventAgent, Engine::NpcAgent*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerAgent>& t) { DescribeStandard(t); }
};

} // namespace QuestEngine

GAMECORE_SCENE_EVENT_NAME(QuestEngine::SceneEventAgent);
