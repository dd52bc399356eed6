#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "GameCore/tools/SceneEventName.h"
#include "engine/physics/Collision.h"

namespace GameCore {

/// A contact as `OnCollisionEnter` reports it (the record is copied into every call).
using SceneEventCollision = Engine::SceneEvent<Engine::Collision>;

class GameEventListenerCollision;

/// A game event carrying a collision record.
class GameEventCollision : public TypedGameEvent<GameEventListenerCollision, Engine::Collision> {
public:
    static void Describe(Engine::TypeBuilder<GameEventCollision>& t) { DescribeEvent(t); }
};

/// Hears a collision event; the standard typed listener.
class GameEventListenerCollision : public StandardGameEventListener<GameEventCollision, Engine::Collision> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerCollision>& t) { DescribeStandard(t); }
};

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventCollision);
