#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

#include <string>

namespace GameCore {

/// An authored scene event with a string and a float.
using SceneEventStringFloat = Engine::SceneEvent<std::string, float>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventStringFloat);
