#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace GameCore {

/// An authored scene event with a float.
using SceneEventFloat = Engine::SceneEvent<float>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventFloat);
