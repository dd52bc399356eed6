#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "engine/events/SceneEvent.h"
#include "missions/flow/ITask.h"

namespace QuestEngine {

/// An authored scene event with a task.
using SceneEventITask = Engine::SceneEvent<ITask*>;

class GameEventListenerITask;

/// A game event carrying a task.
class GameEventITask : public GameCore::TypedGameEvent<GameEventListenerITask, ITask*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventITask>& t) { DescribeEvent(t); }
};

/// Hears a task event; the standard typed listener.
class GameEventListenerITask : public GameCore::StandardGameEventListener<GameEventITask, ITask*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerITask>& t) { DescribeStandard(t); }
};

} // namespace QuestEngine
