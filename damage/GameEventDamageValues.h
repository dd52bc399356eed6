#pragma once

#include "GameCore/events/DistinctSceneEvent.h"
#include "GameCore/events/TypedGameEvent.h"
#include "GameCore/tools/SceneEventName.h"
#include "damage/DamageValues.h"

namespace DamageSystem {

using SceneEventDamageValues = Engine::SceneEvent<DamageValues>;
/// A second scene event class over one hit; content may use either name.
using DamageEvent = GameCore::DistinctSceneEvent<struct DamageEventTag, DamageValues>;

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

GAMECORE_SCENE_EVENT_NAME(DamageSystem::SceneEventDamageValues);
GAMECORE_SCENE_EVENT_NAME(DamageSystem::DamageEvent);
