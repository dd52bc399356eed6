#pragma once

#include "GameCore/events/GameEvent.h"
#include "GameCore/events/TypedGameEvent.h"

namespace GameCore {

class GameEventListenerGameEvent;

/// A game event with another game event.
class GameEventGameEvent : public TypedGameEvent<GameEventListenerGameEvent, GameEvent*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventGameEvent>& t) { DescribeEvent(t); }
};

/// Hears GameEventGameEvent: with `debug` set it logs the event name and payload, then passes the payload on.
class GameEventListenerGameEvent : public StandardGameEventListener<GameEventGameEvent, GameEvent*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerGameEvent>& t) { DescribeStandard(t); }
};

} // namespace GameCore
