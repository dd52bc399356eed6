#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

#include <functional>

namespace GameCore {

/// A parameterless callback for the receiver to run (or keep and run later).
using SceneEventSystemAction = Engine::SceneEvent<std::function<void()>>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventSystemAction);
