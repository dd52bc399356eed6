#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "engine/events/SceneEvent.h"
#include "missions/hud/Step.h"

namespace QuestEngine {

using SceneEventStep = Engine::SceneEvent<Step*>;

class GameEventListenerStep;

/// A game event carrying a tutorial step.
class GameEventStep : public GameCore::TypedGameEvent<GameEventListenerStep, Step*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventStep>& t) { DescribeEvent(t); }
};

/// Hears a step event; the standard typed listener.
class GameEventListenerStep : public GameCore::StandardGameEventListener<GameEventStep, Step*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerStep>& t) { DescribeStandard(t); }
};

} // namespace QuestEngine
