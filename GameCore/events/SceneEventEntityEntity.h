#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace Engine {
class Entity;
} // namespace Engine

namespace GameCore {

/// An authored scene event with two entities.
using SceneEventEntityEntity = Engine::SceneEvent<Engine::Entity*, Engine::Entity*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventEntityEntity);
