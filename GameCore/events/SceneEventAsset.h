#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace Engine {
class Asset;
} // namespace Engine

namespace GameCore {

/// An authored scene event with an asset.
using SceneEventAsset = Engine::SceneEvent<Engine::Asset*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventAsset);
