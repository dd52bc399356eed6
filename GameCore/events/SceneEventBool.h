#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace GameCore {

/// An authored scene event with a flag.
using SceneEventBool = Engine::SceneEvent<bool>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventBool);
