#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "engine/core/Entity.h"

namespace GameCore {

class GameEventListenerEntity;

/// A game event with an entity.
class GameEventEntity : public TypedGameEvent<GameEventListenerEntity, Engine::Entity*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventEntity>& t) { DescribeEvent(t); }
};

/// Hears GameEventEntity: with `debug` set it logs the event name and payload, then passes the payload on.
class GameEventListenerEntity : public StandardGameEventListener<GameEventEntity, Engine::Entity*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerEntity>& t) { DescribeStandard(t); }
};

} // namespace GameCore
