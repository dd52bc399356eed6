#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"
#include "engine/math/Quaternion.h"

namespace GameCore {

/// An authored scene event with a rotation.
using SceneEventQuaternion = Engine::SceneEvent<Engine::Quaternion>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventQuaternion);
