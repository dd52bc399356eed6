#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "engine/core/Entity.h"

namespace GameCore {

class GameEventListenerEntityEntity;

/// A game event with two entities.
class GameEventEntityEntity
    : public TypedGameEvent<GameEventListenerEntityEntity, Engine::Entity*, Engine::Entity*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventEntityEntity>& t) { DescribeEvent(t); }
};

/// Hears GameEventEntityEntity: with `debug` set it logs the event name and payload, then passes the payload
/// on.
class GameEventListenerEntityEntity
    : public StandardGameEventListener<GameEventEntityEntity, Engine::Entity*, Engine::Entity*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerEntityEntity>& t) { DescribeStandard(t); }
};

} // namespace GameCore
