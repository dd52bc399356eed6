/*
 * Enters the event layer's classes into the engine's type registry, pairing each C++ type with a
 * fixed text name. A single function makes all the calls: first the game event assets, each
 * followed by the listener component that hears it, then the scene event components. The name is a
 * separate string literal, so renaming a class leaves its registered name as it was. A new event
 * or listener class of this layer needs its header included here and a line of its own.
 */
#include "GameCore/events/RegisterEvents.h"

#include "GameCore/events/ComponentSingleCallEvents.h"
#include "GameCore/events/GameEvent.h"
#include "GameCore/events/GameEventAgent.h"
#include "GameCore/events/GameEventAudioClip.h"
#include "GameCore/events/GameEventAudioClipRuntimeSet.h"
#include "GameCore/events/GameEventBool.h"
#include "GameCore/events/GameEventCollision.h"
#include "GameCore/events/GameEventEntity.h"
#include "GameCore/events/GameEventEntityEntity.h"
#include "GameCore/events/GameEventFloat.h"
#include "GameCore/events/GameEventGameEvent.h"
#include "GameCore/events/GameEventGraphic.h"
#include "GameCore/events/GameEventInt.h"
#include "GameCore/events/GameEventListener.h"
#include "GameCore/events/GameEventString.h"
#include "GameCore/events/GameEventStringBoolean.h"
#include "GameCore/events/GameEventStringFloat.h"
#include "GameCore/events/GameEventStringInt.h"
#include "GameCore/events/GameEventTransform.h"
#include "GameCore/events/GameEventVector2.h"
#include "GameCore/events/OnApplicationPauseSceneEvent.h"
#include "GameCore/events/OnAwakeSceneEvent.h"
#include "GameCore/events/OnClickSceneEvent.h"
#include "GameCore/events/OnDisabeSceneEvent.h"
#include "GameCore/events/OnEnableOnDisableSceneEvent.h"
#include "GameCore/events/OnEnableSceneEvent.h"
#include "GameCore/events/OnStartOnAwakeActions.h"
#include "GameCore/events/OnStartSceneEvent.h"
#include "GameCore/events/SceneEventRaiser.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

// Fills the caller's registry and keeps no state of its own, so the result depends only on the
// registry passed in. The compiler can't check that a name matches its template argument: a copied
// line with only one of the two changed still compiles and ties the wrong name to a type.
void RegisterEvents(Engine::TypeRegistry& registry) {
    // The event without payload comes first, with its listener next to it. The pairs below follow
    // the same pattern, which makes a missing half easy to spot.
    registry.Register<GameEvent>("GameCore.GameEvent");
    registry.Register<GameEventListener>("GameCore.GameEventListener");
    registry.Register<GameEventBool>("GameCore.GameEventBool");
    // The spelling `Listerner` is part of both the class name and the registered name. Anything
    // that looks this type up by text must use exactly these letters.
    registry.Register<GameEventListernerBool>("GameCore.GameEventListernerBool");
    registry.Register<GameEventFloat>("GameCore.GameEventFloat");
    registry.Register<GameEventListenerFloat>("GameCore.GameEventListenerFloat");
    registry.Register<GameEventInt>("GameCore.GameEventInt");
    // As with the bool listener, `Listerner` is the spelling in use here, while the float and
    // string listeners have `Listener`.
    registry.Register<GameEventListernerInt>("GameCore.GameEventListernerInt");
    registry.Register<GameEventString>("GameCore.GameEventString");
    registry.Register<GameEventListenerString>("GameCore.GameEventListenerString");
    // The two-value events have both payload types in their name, in the order `Raise` takes them:
    // the string first, then the flag.
    registry.Register<GameEventStringBoolean>("GameCore.GameEventStringBoolean");
    registry.Register<GameEventListenerStringBoolean>("GameCore.GameEventListenerStringBoolean");
    registry.Register<GameEventStringFloat>("GameCore.GameEventStringFloat");
    registry.Register<GameEventListenerStringFloat>("GameCore.GameEventListenerStringFloat");
    registry.Register<GameEventStringInt>("GameCore.GameEventStringInt");
    registry.Register<GameEventListenerStringInt>("GameCore.GameEventListenerStringInt");
    registry.Register<GameEventTransform>("GameCore.GameEventTransform");
    registry.Register<GameEventListenerTransform>("GameCore.GameEventListenerTransform");
    registry.Register<GameEventVector2>("GameCore.GameEventVector2");
    registry.Register<GameEventListenerVector2>("GameCore.GameEventListenerVector2");
    registry.Register<GameEventEntity>("GameCore.GameEventEntity");
    registry.Register<GameEventListenerEntity>("GameCore.GameEventListenerEntity");
    registry.Register<GameEventEntityEntity>("GameCore.GameEventEntityEntity");
    registry.Register<GameEventListenerEntityEntity>("GameCore.GameEventListenerEntityEntity");
    registry.Register<GameEventGameEvent>("GameCore.GameEventGameEvent");
    registry.Register<GameEventListenerGameEvent>("GameCore.GameEventListenerGameEvent");
    registry.Register<GameEventAudioClip>("GameCore.GameEventAudioClip");
    registry.Register<GameEventListenerAudioClip>("GameCore.GameEventListenerAudioClip");
    registry.Register<GameEventAudioClipRuntimeSet>("GameCore.GameEventAudioClipRuntimeSet");
    registry.Register<GameEventListenerAudioClipRuntimeSet>("GameCore.GameEventListenerAudioClipRuntimeSet");
    registry.Register<GameEventGraphic>("GameCore.GameEventGraphic");
    registry.Register<GameEventListenerGraphic>("GameCore.GameEventListenerGraphic");
    registry.Register<GameEventCollision>("GameCore.GameEventCollision");
    registry.Register<GameEventListenerCollision>("GameCore.GameEventListenerCollision");
    // This pair lives in the `QuestEngine` namespace, and its registered names carry that prefix
    // too. A search for names starting with `GameCore.` won't find it.
    registry.Register<QuestEngine::GameEventAgent>("QuestEngine.GameEventAgent");
    registry.Register<QuestEngine::GameEventListenerAgent>("QuestEngine.GameEventListenerAgent");
    // From here on the entries stand alone: they have no event and listener halves.
    registry.Register<OnAwakeSceneEvent>("GameCore.OnAwakeSceneEvent");
    registry.Register<OnStartSceneEvent>("GameCore.OnStartSceneEvent");
    registry.Register<OnEnableSceneEvent>("GameCore.OnEnableSceneEvent");
    // `OnDisabeSceneEvent` is spelled the same in the class, its header and the registered name,
    // so a change to the string alone would part it from the other two.
    registry.Register<OnDisabeSceneEvent>("GameCore.OnDisabeSceneEvent");
    registry.Register<OnEnableOnDisableSceneEvent>("GameCore.OnEnableOnDisableSceneEvent");
    registry.Register<OnStartOnAwakeActions>("GameCore.OnStartOnAwakeActions");
    registry.Register<ComponentSingleCallEvents>("GameCore.ComponentSingleCallEvents");
    registry.Register<OnApplicationPauseSceneEvent>("GameCore.OnApplicationPauseSceneEvent");
    registry.Register<OnClickSceneEvent>("GameCore.OnClickSceneEvent");
    registry.Register<SceneEventRaiser>("GameCore.SceneEventRaiser");
}

} // namespace GameCore
