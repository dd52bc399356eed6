#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"
#include "engine/math/Vector4.h"

namespace GameCore {

/// An authored scene event with a 4D vector.
using SceneEventVector4 = Engine::SceneEvent<Engine::Vector4>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventVector4);
