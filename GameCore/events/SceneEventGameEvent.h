#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace GameCore {

class GameEvent;

/// An authored scene event with a game event.
using SceneEventGameEvent = Engine::SceneEvent<GameEvent*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventGameEvent);
