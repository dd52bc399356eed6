#pragma once

#include "GameCore/events/TypedGameEvent.h"

#include <string>

namespace GameCore {

class GameEventListenerStringInt;

/// A game event with a string and an int.
class GameEventStringInt : public TypedGameEvent<GameEventListenerStringInt, std::string, int> {
public:
    static void Describe(Engine::TypeBuilder<GameEventStringInt>& t) { DescribeEvent(t); }
};

/// Hears GameEventStringInt: with `debug` set it logs the event name and payload, then passes the payload on.
class GameEventListenerStringInt : public StandardGameEventListener<GameEventStringInt, std::string, int> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerStringInt>& t) { DescribeStandard(t); }
};

} // namespace GameCore
