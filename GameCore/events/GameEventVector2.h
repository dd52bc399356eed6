#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "engine/math/Vector2.h"

namespace GameCore {

class GameEventListenerVector2;

/// A game event with a 2D vector.
class GameEventVector2 : public TypedGameEvent<GameEventListenerVector2, Engine::Vector2> {
public:
    static void Describe(Engine::TypeBuilder<GameEventVector2>& t) { DescribeEvent(t); }
};

/// Hears GameEventVector2: with `debug` set it logs the event name and payload, then passes the payload on.
class GameEventListenerVector2 : public StandardGameEventListener<GameEventVector2, Engine::Vector2> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerVector2>& t) { DescribeStandard(t); }
};

} // namespace GameCore
