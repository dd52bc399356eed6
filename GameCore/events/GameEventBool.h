#pragma once

#include "GameCore/events/TypedGameEvent.h"

namespace GameCore {

class GameEventListernerBool;

/// A game event with a flag.
class GameEventBool : public TypedGameEvent<GameEventListernerBool, bool> {
public:
    static void Describe(Engine::TypeBuilder<GameEventBool>& t) { DescribeEvent(t); }
};

/// Passes the raised flag XOR `inverse` to its response; never logs.
class GameEventListernerBool : public AGameEventListener<GameEventBool, bool> {
public:
    void OnEventRaised(bool value) override { Responce.Invoke(value != inverse); }

    bool inverse = false;

    static void Describe(Engine::TypeBuilder<GameEventListernerBool>& t) {
        DescribeListener(t);
        ENGINE_FIELD(t, inverse);
    }
};

} // namespace GameCore
