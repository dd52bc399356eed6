#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace GameCore {

/// An authored scene event with a transform.
using SceneEventTransform = Engine::SceneEvent<Engine::Transform*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventTransform);
