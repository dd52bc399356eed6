#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace GameCore {

class IntVariable;

/// An authored scene event with an int variable.
using SceneEventIntVariable = Engine::SceneEvent<IntVariable*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventIntVariable);
