#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"
#include "engine/text/DateTime.h"

namespace GameCore {

/// An authored scene event with a date and time.
using SceneEventDateTime = Engine::SceneEvent<Engine::DateTime>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventDateTime);
