#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

#include <any>

namespace GameCore {

/// Any value at all; the receiver unpacks it with `std::any_cast`.
using SceneEventSystemObject = Engine::SceneEvent<std::any>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventSystemObject);
