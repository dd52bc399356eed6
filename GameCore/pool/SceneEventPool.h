#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace GameCore {

class Pool;

/// A scene event whose payload is an object pool.
using SceneEventPool = Engine::SceneEvent<Pool*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventPool);
