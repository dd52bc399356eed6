#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "damage/DamageValues.h"

namespace DamageSystem {

using SceneEventDamageValues = Engine::SceneEvent<DamageValues>;
using DamageEvent = Engine::SceneEvent<DamageValues>;

class GameEventListenerDamageValues;

/// A game event carrying one hit.
class GameEventDamageValues : public GameCore::TypedGameEvent<GameEventListenerDamageValues, DamageValues> {
public:
    static void Describe(Engine::TypeBuilder<GameEventDamageValues>& t) { DescribeEvent(t); }
};

/// Hears a damage event; the standard typed listener.
class GameEventListenerDamageValues
    : public GameCore::StandardGameEventListener<GameEventDamageValues, DamageValues> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerDamageValues>& t) { DescribeStandard(t); }
};

} // namespace DamageSystem
