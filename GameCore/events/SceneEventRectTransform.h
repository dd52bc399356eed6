#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace GameCore {

/// An authored scene event with a UI rect transform.
using SceneEventRectTransform = Engine::SceneEvent<Engine::RectTransform*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventRectTransform);
