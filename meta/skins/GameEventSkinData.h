#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "meta/skins/SkinData.h"

namespace QuestEngine {

using SceneEventSkinData = Engine::SceneEvent<SkinData*>;

class GameEventListenerSkinData;

/// A game event carrying a skin.
class GameEventSkinData : public GameCore::TypedGameEvent<GameEventListenerSkinData, SkinData*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventSkinData>& t) { DescribeEvent(t); }
};

/// Hears a skin event; the standard typed listener.
class GameEventListenerSkinData : public GameCore::StandardGameEventListener<GameEventSkinData, SkinData*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerSkinData>& t) { DescribeStandard(t); }
};

} // namespace QuestEngine
