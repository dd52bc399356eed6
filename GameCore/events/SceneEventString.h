#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

#include <string>

namespace GameCore {

/// An authored scene event with a string.
using SceneEventString = Engine::SceneEvent<std::string>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventString);
