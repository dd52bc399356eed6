#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

class GameEventListenerStatType;

/// A game event carrying a stat.
class GameEventStatType : public GameCore::TypedGameEvent<GameEventListenerStatType, StatType*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventStatType>& t) { DescribeEvent(t); }
};

/// Hears a stat event; the standard typed listener.
class GameEventListenerStatType : public GameCore::StandardGameEventListener<GameEventStatType, StatType*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerStatType>& t) { DescribeStandard(t); }
};

} // namespace QuestEngine
