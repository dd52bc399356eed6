#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "progression/loot/Loot.h"

namespace QuestEngine {

class GameEventListenerLoot;

/// A game event with a loot kind: the pick-up (and trade) notification collect tasks and the HUD hear.
class GameEventLoot : public GameCore::TypedGameEvent<GameEventListenerLoot, Loot*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventLoot>& t) { DescribeEvent(t); }
};

/// Hears a loot event; the standard typed listener.
class GameEventListenerLoot : public GameCore::StandardGameEventListener<GameEventLoot, Loot*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerLoot>& t) { DescribeStandard(t); }
};

} // namespace QuestEngine
