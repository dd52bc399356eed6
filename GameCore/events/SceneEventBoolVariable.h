#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace GameCore {

class BoolVariable;

/// An authored scene event with a flag variable.
using SceneEventBoolVariable = Engine::SceneEvent<BoolVariable*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventBoolVariable);
