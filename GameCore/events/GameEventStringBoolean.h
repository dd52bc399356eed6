#pragma once

#include "GameCore/events/TypedGameEvent.h"

#include <string>

namespace GameCore {

class GameEventListenerStringBoolean;

/// A game event with a string and a flag.
class GameEventStringBoolean : public TypedGameEvent<GameEventListenerStringBoolean, std::string, bool> {
public:
    static void Describe(Engine::TypeBuilder<GameEventStringBoolean>& t) { DescribeEvent(t); }
};

/// Hears GameEventStringBoolean: with `debug` set it logs the event name and payload, then passes the payload
/// on.
class GameEventListenerStringBoolean
    : public StandardGameEventListener<GameEventStringBoolean, std::string, bool> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerStringBoolean>& t) { DescribeStandard(t); }
};

} // namespace GameCore
