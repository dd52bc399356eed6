#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace GameCore {

/// An authored scene event without payload.
using SceneEventVoid = Engine::SceneEvent<>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventVoid);
