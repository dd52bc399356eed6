#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"
#include "engine/text/TimeSpan.h"

namespace GameCore {

/// An authored scene event with a time span.
using SceneEventTimeSpan = Engine::SceneEvent<Engine::TimeSpan>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventTimeSpan);
