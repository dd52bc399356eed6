#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"
#include "engine/math/Color.h"

namespace GameCore {

/// An authored scene event with a colour.
using SceneEventColor = Engine::SceneEvent<Engine::Color>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventColor);
