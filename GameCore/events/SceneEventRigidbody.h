#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace Engine {
class Rigidbody;
} // namespace Engine

namespace GameCore {

/// An authored scene event with a rigidbody.
using SceneEventRigidbody = Engine::SceneEvent<Engine::Rigidbody*>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventRigidbody);
