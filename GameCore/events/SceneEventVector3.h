#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"
#include "engine/math/Vector3.h"

namespace GameCore {

/// An authored scene event with a vector.
using SceneEventVector3 = Engine::SceneEvent<Engine::Vector3>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventVector3);
