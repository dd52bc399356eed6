#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "engine/core/Transform.h"

namespace GameCore {

class GameEventListenerTransform;

/// A game event with a transform.
class GameEventTransform : public TypedGameEvent<GameEventListenerTransform, Engine::Transform*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventTransform>& t) { DescribeEvent(t); }
};

/// Hears GameEventTransform: with `debug` set it logs the event name and payload, then passes the payload on.
class GameEventListenerTransform : public StandardGameEventListener<GameEventTransform, Engine::Transform*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerTransform>& t) { DescribeStandard(t); }
};

} // namespace GameCore
