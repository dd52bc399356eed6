#pragma once

#include "GameCore/events/TypedGameEvent.h"

#include <string>

namespace GameCore {

class GameEventListenerStringFloat;

/// A game event with a string and a float.
class GameEventStringFloat : public TypedGameEvent<GameEventListenerStringFloat, std::string, float> {
public:
    static void Describe(Engine::TypeBuilder<GameEventStringFloat>& t) { DescribeEvent(t); }
};

/// Hears GameEventStringFloat: with `debug` set it logs the event name and payload, then passes the payload
/// on.
class GameEventListenerStringFloat
    : public StandardGameEventListener<GameEventStringFloat, std::string, float> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerStringFloat>& t) { DescribeStandard(t); }
};

} // namespace GameCore
