/*
 * Delivers a payload-free event to its listeners and holds the listener component's side of the
 * exchange. A listener registers with its event on enable and unregisters on disable; in between,
 * Raise reaches it through the list and it invokes its own response.
 */
#include "GameCore/events/GameEvent.h"

#include "GameCore/events/GameEventListener.h"
#include "GameCore/tools/DebugStringExtensions.h"
#include "GameCore/tools/GameTrace.h"
#include "engine/log/Log.h"

namespace GameCore {

void GameEvent::Raise() {
    // The sink is read once, so the whole raise reports to the same one.
    if (ITraceSink* trace = GameTrace::sink) {
        trace->EventRaised(*this, {});
        eventListeners.Raise([&](GameEventListener& listener) {
            // Traced before the response runs, so events raised by that response appear after this
            // call.
            trace->ListenerCalled(*this, listener);
            listener.OnEventRaised();
        });
        return;
    }
    eventListeners.Raise([](GameEventListener& listener) { listener.OnEventRaised(); });
}

void GameEvent::Describe(Engine::TypeBuilder<GameEvent>& t) {
    t.Base<Engine::Asset>();
    t.Operation("Raise", &GameEvent::Raise);
}

void GameEventListener::OnEnable() {
    if (GameEvent* event = _event.get()) event->RegisterListener(this);
}

void GameEventListener::OnDisable() {
    if (GameEvent* event = _event.get()) event->UnRegisterListener(this);
}

void GameEventListener::OnEventRaised() {
    // The response runs first, so its own log lines precede the debug line.
    _responce.Invoke();
    if (!_debug) return;
    // OnEventRaised is also exposed as an operation, so it can run with no event set.
    const std::string eventName = _event ? _event->name() : std::string("(no event)");
    using namespace DebugStringExtensions;
    Engine::Log::Info(a("OnEvent") + " " + so(eventName) + " " + a("Raised") + "\n" + Log(_responce), this);
}

void GameEventListener::Describe(Engine::TypeBuilder<GameEventListener>& t) {
    t.Base<Engine::Component>();
    t.Field("_event", &GameEventListener::_event);
    t.Field("_responce", &GameEventListener::_responce);
    t.Field("_debug", &GameEventListener::_debug);
    t.Operation("OnEventRaised", &GameEventListener::OnEventRaised);
}

} // namespace GameCore
