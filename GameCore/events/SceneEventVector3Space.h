#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/core/Transform.h"
#include "engine/events/SceneEvent.h"
#include "engine/math/Vector3.h"

namespace GameCore {

/// A vector and the space it is meant in (world or the transform's own).
using SceneEventVector3Space = Engine::SceneEvent<Engine::Vector3, Engine::Space>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventVector3Space);
