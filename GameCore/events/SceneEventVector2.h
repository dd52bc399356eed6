#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"
#include "engine/math/Vector2.h"

namespace GameCore {

/// An authored scene event with a 2D vector.
using SceneEventVector2 = Engine::SceneEvent<Engine::Vector2>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventVector2);
