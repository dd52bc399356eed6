#pragma once

#include "GameCore/events/TypedGameEvent.h"

#include <string>

namespace GameCore {

class GameEventListenerString;

/// A game event with a string.
class GameEventString : public TypedGameEvent<GameEventListenerString, std::string> {
public:
    static void Describe(Engine::TypeBuilder<GameEventString>& t) { DescribeEvent(t); }
};

/// Hears GameEventString: with `debug` set it logs the event name and payload, then passes the payload on.
class GameEventListenerString : public StandardGameEventListener<GameEventString, std::string> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerString>& t) { DescribeStandard(t); }
};

} // namespace GameCore
