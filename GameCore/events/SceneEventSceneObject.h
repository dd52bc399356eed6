#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace Engine {
class Object;
} // namespace Engine

namespace GameCore {

/// An authored scene event with any host object.
using SceneEventSceneObject = Engine::SceneEvent<Engine::Object*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventSceneObject);
