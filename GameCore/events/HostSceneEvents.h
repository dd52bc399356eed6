#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/core/Transform.h"
#include "engine/events/SceneEvent.h"
#include "engine/math/Vector3.h"

#include <any>
#include <functional>

namespace Engine {
class Material;
class RectTransform;
class Rigidbody;
} // namespace Engine

namespace GameCore {

// Scene events whose payload is a host object or value, and the two whose payload is anything at all.
using SceneEventRectTransform = Engine::SceneEvent<Engine::RectTransform*>;
using SceneEventRigidbody = Engine::SceneEvent<Engine::Rigidbody*>;
using SceneEventMaterial = Engine::SceneEvent<Engine::Material*>;
/// A vector and the space it is meant in (world or the transform's own).
using SceneEventVector3Space = Engine::SceneEvent<Engine::Vector3, Engine::Space>;
/// Any value at all; the receiver unpacks it with `std::any_cast`.
using SceneEventSystemObject = Engine::SceneEvent<std::any>;
/// A parameterless callback for the receiver to run (or keep and run later).
using SceneEventSystemAction = Engine::SceneEvent<std::function<void()>>;

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventRectTransform);
GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventRigidbody);
GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventMaterial);
GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventVector3Space);
GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventSystemObject);
GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventSystemAction);
