#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace GameCore {

/// An authored scene event with an int.
using SceneEventInt = Engine::SceneEvent<int>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventInt);
