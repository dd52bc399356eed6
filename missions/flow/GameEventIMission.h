#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "engine/events/SceneEvent.h"
#include "missions/flow/IMission.h"

namespace QuestEngine {

/// An authored scene event with a mission.
using SceneEventIMission = Engine::SceneEvent<IMission*>;

class GameEventListenerIMission;

/// A game event carrying a mission.
class GameEventIMission : public GameCore::TypedGameEvent<GameEventListenerIMission, IMission*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventIMission>& t) { DescribeEvent(t); }
};

/// Hears a mission event; the standard typed listener.
class GameEventListenerIMission : public GameCore::StandardGameEventListener<GameEventIMission, IMission*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerIMission>& t) { DescribeStandard(t); }
};

} // namespace QuestEngine
