#pragma once

#include "GameCore/events/SceneEventInt.h"
#include "GameCore/events/TypedGameEvent.h"

namespace GameCore {

class GameEventListernerInt;

/// A game event with an int.
class GameEventInt : public TypedGameEvent<GameEventListernerInt, int> {
public:
    static void Describe(Engine::TypeBuilder<GameEventInt>& t) { DescribeEvent(t); }
};

/// Passes the raised int on; with `debug` set it first logs one line per wired target (each with the
/// target as context).
class GameEventListernerInt : public AGameEventListener<GameEventInt, int> {
public:
    void OnEventRaised(int value) override {
        DebugStringExtensions::LogRet(Responce, debug, PayloadText(value)).Invoke(value);
    }

    bool debug = false;

    static void Describe(Engine::TypeBuilder<GameEventListernerInt>& t) {
        DescribeListener(t);
        ENGINE_FIELD(t, debug);
    }
};

} // namespace GameCore
