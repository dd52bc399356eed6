#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

#include <string>

namespace GameCore {

/// An authored scene event with a string and a flag.
using SceneEventStringBoolean = Engine::SceneEvent<std::string, bool>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventStringBoolean);
