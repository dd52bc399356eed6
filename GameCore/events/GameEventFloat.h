#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "GameCore/references/FloatReference.h"

namespace GameCore {

class GameEventListenerFloat;

/// A game event with a float.
class GameEventFloat : public TypedGameEvent<GameEventListenerFloat, float> {
public:
    static void Describe(Engine::TypeBuilder<GameEventFloat>& t) { DescribeEvent(t); }
};

/// Passes `multiplayer` × the raised float on; with `debug` set it then logs the unmultiplied payload.
class GameEventListenerFloat : public AGameEventListener<GameEventFloat, float> {
public:
    void OnEventRaised(float value) override {
        Responce.Invoke(multiplayer.value() * value);
        if (!debug) return;
        const std::string eventName = Event ? Event->name() : std::string("(no event)");
        using namespace DebugStringExtensions;
        Engine::Log::Info(a("OnEvent") + " " + so(eventName) + "\n" + Log(Responce, PayloadText(value)),
                          this);
    }

    FloatReference multiplayer = FloatReference(1.0f);
    bool debug = false;

    static void Describe(Engine::TypeBuilder<GameEventListenerFloat>& t) {
        DescribeListener(t);
        ENGINE_FIELD(t, multiplayer);
        ENGINE_FIELD(t, debug);
    }
};

} // namespace GameCore
