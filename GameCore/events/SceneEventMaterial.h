#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace Engine {
class Material;
} // namespace Engine

namespace GameCore {

/// An authored scene event with a material.
using SceneEventMaterial = Engine::SceneEvent<Engine::Material*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventMaterial);
