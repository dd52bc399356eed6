/*
 * Names the scene event types by payload, each an alias for one instantiation of
 * `Engine::SceneEvent` and not a class of its own. C++ allows an alias to be declared again for
 * the same type, so this list can be included beside the single-alias headers as long as both
 * spell the same arguments. Unlike those headers, it doesn't invoke `GAMECORE_SCENE_EVENT_NAME`.
 */
#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <string>

namespace Engine {
// Declarations are enough here because the aliases use these classes only as pointers. Code that
// reads the object behind a payload must include its full header.
class Asset;
class Entity;
class Object;
class Transform;
} // namespace Engine

namespace GameCore {

// Also used only through pointers, which keeps the variable and event headers out of this one.
class BoolVariable;
class GameEvent;
class IntVariable;

// The authored scene events, one name per payload type; each is only the typed list.
using SceneEventVoid = Engine::SceneEvent<>;
using SceneEventBool = Engine::SceneEvent<bool>;
using SceneEventInt = Engine::SceneEvent<int>;
using SceneEventFloat = Engine::SceneEvent<float>;
using SceneEventString = Engine::SceneEvent<std::string>;
using SceneEventStringBoolean = Engine::SceneEvent<std::string, bool>;
using SceneEventStringFloat = Engine::SceneEvent<std::string, float>;
using SceneEventStringInt = Engine::SceneEvent<std::string, int>;
using SceneEventColor = Engine::SceneEvent<Engine::Color>;
using SceneEventVector2 = Engine::SceneEvent<Engine::Vector2>;
using SceneEventVector3 = Engine::SceneEvent<Engine::Vector3>;
using SceneEventVector4 = Engine::SceneEvent<Engine::Vector4>;
using SceneEventQuaternion = Engine::SceneEvent<Engine::Quaternion>;
using SceneEventDateTime = Engine::SceneEvent<Engine::DateTime>;
using SceneEventTimeSpan = Engine::SceneEvent<Engine::TimeSpan>;
using SceneEventTransform = Engine::SceneEvent<Engine::Transform*>;
using SceneEventEntity = Engine::SceneEvent<Engine::Entity*>;
using SceneEventEntityEntity = Engine::SceneEvent<Engine::Entity*, Engine::Entity*>;
using SceneEventAsset = Engine::SceneEvent<Engine::Asset*>;
using SceneEventSceneObject = Engine::SceneEvent<Engine::Object*>;
using SceneEventGameEvent = Engine::SceneEvent<GameEvent*>;
using SceneEventBoolVariable = Engine::SceneEvent<BoolVariable*>;
using SceneEventIntVariable = Engine::SceneEvent<IntVariable*>;

} // namespace GameCore
