/*
 * Defines event assets and the listener components that hear them, in pairs that differ only in
 * payload types. `Raise` on an event walks its registered listeners from last to first and calls
 * `OnEventRaised`, which logs if asked and then invokes `Responce`. A listener registers with its
 * `Event` when enabled and leaves it when disabled, so a disabled one isn't reached through the
 * event. The two halves name each other, so each listener is declared before its event and defined
 * after it.
 */
#pragma once

#include "GameCore/events/GameEvent.h"
#include "GameCore/events/TypedGameEvent.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

#include <string>

namespace GameCore {

// The typed game events whose listeners respond in the standard way: with `debug` set they log the
// event name and payload, then pass the payload on unchanged.

class GameEventListenerString;
// The listener argument must be the class that names this event in return: on enable, the listener
// base casts itself down to that type before registering.
class GameEventString : public TypedGameEvent<GameEventListenerString, std::string> {
public:
    // `DescribeEvent` takes the concrete type from the builder and adds the asset base and `Raise`
    // with this event's payload types.
    static void Describe(Engine::TypeBuilder<GameEventString>& t) { DescribeEvent(t); }
};
// The payload list must repeat the event's, in the same order, because `Raise` hands its arguments
// straight to `OnEventRaised`.
class GameEventListenerString : public StandardGameEventListener<GameEventString, std::string> {
public:
    // `DescribeStandard` adds the component base, `Event`, `Responce`, the `OnEventRaised`
    // operation and the `debug` flag.
    static void Describe(Engine::TypeBuilder<GameEventListenerString>& t) { DescribeStandard(t); }
};

class GameEventListenerStringBoolean;
// Both values travel in one call. Raised with "door" and true, the trace payload reads "door,
// True", while a listener's debug text puts each value on its own line.
class GameEventStringBoolean : public TypedGameEvent<GameEventListenerStringBoolean, std::string, bool> {
public:
    static void Describe(Engine::TypeBuilder<GameEventStringBoolean>& t) { DescribeEvent(t); }
};
class GameEventListenerStringBoolean
    : public StandardGameEventListener<GameEventStringBoolean, std::string, bool> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerStringBoolean>& t) { DescribeStandard(t); }
};

class GameEventListenerStringFloat;
class GameEventStringFloat : public TypedGameEvent<GameEventListenerStringFloat, std::string, float> {
public:
    static void Describe(Engine::TypeBuilder<GameEventStringFloat>& t) { DescribeEvent(t); }
};
// The float reaches `Responce` as the number itself; only the debug line turns it into text.
class GameEventListenerStringFloat
    : public StandardGameEventListener<GameEventStringFloat, std::string, float> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerStringFloat>& t) { DescribeStandard(t); }
};

class GameEventListenerStringInt;
class GameEventStringInt : public TypedGameEvent<GameEventListenerStringInt, std::string, int> {
public:
    static void Describe(Engine::TypeBuilder<GameEventStringInt>& t) { DescribeEvent(t); }
};
class GameEventListenerStringInt : public StandardGameEventListener<GameEventStringInt, std::string, int> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerStringInt>& t) { DescribeStandard(t); }
};

class GameEventListenerTransform;
// The payload is a plain pointer that the event passes on without a test for null, so responses
// must allow for it. The debug text shows "null" in that case.
class GameEventTransform : public TypedGameEvent<GameEventListenerTransform, Engine::Transform*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventTransform>& t) { DescribeEvent(t); }
};
// Logging the payload relies on the complete `Transform` class, through which the pointer converts
// to `Engine::Object`. From an incomplete class it could only convert to bool and would print as
// "True" or "False".
class GameEventListenerTransform : public StandardGameEventListener<GameEventTransform, Engine::Transform*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerTransform>& t) { DescribeStandard(t); }
};

class GameEventListenerVector2;
// The vector is carried by value, so a listener that changes its own copy doesn't affect the
// listeners called after it.
class GameEventVector2 : public TypedGameEvent<GameEventListenerVector2, Engine::Vector2> {
public:
    static void Describe(Engine::TypeBuilder<GameEventVector2>& t) { DescribeEvent(t); }
};
class GameEventListenerVector2 : public StandardGameEventListener<GameEventVector2, Engine::Vector2> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerVector2>& t) { DescribeStandard(t); }
};

class GameEventListenerEntity;
class GameEventEntity : public TypedGameEvent<GameEventListenerEntity, Engine::Entity*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventEntity>& t) { DescribeEvent(t); }
};
class GameEventListenerEntity : public StandardGameEventListener<GameEventEntity, Engine::Entity*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerEntity>& t) { DescribeStandard(t); }
};

class GameEventListenerEntityEntity;
// The two entities have the same type, so swapped arguments still compile; raiser and response
// must agree on which comes first.
class GameEventEntityEntity
    : public TypedGameEvent<GameEventListenerEntityEntity, Engine::Entity*, Engine::Entity*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventEntityEntity>& t) { DescribeEvent(t); }
};
class GameEventListenerEntityEntity
    : public StandardGameEventListener<GameEventEntityEntity, Engine::Entity*, Engine::Entity*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerEntityEntity>& t) { DescribeStandard(t); }
};

class GameEventListenerGameEvent;
// Here a game event is itself the payload. Raising this event only hands the pointer over and
// doesn't raise the event it points to.
class GameEventGameEvent : public TypedGameEvent<GameEventListenerGameEvent, GameEvent*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventGameEvent>& t) { DescribeEvent(t); }
};
class GameEventListenerGameEvent : public StandardGameEventListener<GameEventGameEvent, GameEvent*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerGameEvent>& t) { DescribeStandard(t); }
};

} // namespace GameCore
