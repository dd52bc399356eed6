#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

#include <string>

namespace GameCore {

/// An authored scene event with a string and an int.
using SceneEventStringInt = Engine::SceneEvent<std::string, int>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventStringInt);
