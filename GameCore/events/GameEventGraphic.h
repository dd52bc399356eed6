#pragma once

#include "GameCore/events/DistinctSceneEvent.h"
#include "GameCore/events/TypedGameEvent.h"
#include "GameCore/tools/SceneEventName.h"
#include "engine/ui/Graphic.h"

namespace GameCore {

using SceneEventGraphic = Engine::SceneEvent<Engine::Graphic*>;
/// A second scene event class over a UI graphic; content may use either name.
using SceneGventgraphic = DistinctSceneEvent<struct SceneGventgraphicTag, Engine::Graphic*>;

class GameEventListenerGraphic;

/// A game event carrying a UI graphic.
class GameEventGraphic : public TypedGameEvent<GameEventListenerGraphic, Engine::Graphic*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventGraphic>& t) { DescribeEvent(t); }
};

/// Hears a graphic event; the standard typed listener.
class GameEventListenerGraphic : public StandardGameEventListener<GameEventGraphic, Engine::Graphic*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerGraphic>& t) { DescribeStandard(t); }
};

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventGraphic);
GAMECORE_SCENE_EVENT_NAME(GameCore::SceneGventgraphic);
