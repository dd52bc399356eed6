#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace Engine {
class Entity;
} // namespace Engine

namespace GameCore {

/// An authored scene event with an entity.
using SceneEventEntity = Engine::SceneEvent<Engine::Entity*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventEntity);
