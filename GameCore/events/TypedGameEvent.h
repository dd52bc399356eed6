#pragma once

#include "GameCore/events/ListenerList.h"
#include "GameCore/events/PayloadText.h"
#include "GameCore/tools/DebugStringExtensions.h"
#include "GameCore/tools/GameTrace.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/events/SceneEvent.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace GameCore {

/// A game event with a payload of one or two values, heard by listeners of type `TListener`.
/// `Raise` calls them from the last registered to the first (see ListenerList).
template <class TListener, class... Args>
class TypedGameEvent : public Engine::Asset {
public:
    using ListenerType = TListener;

    /// Adds the listener unless it is already registered.
    virtual void RegisterListener(TListener* listener) { eventListeners.Register(listener); }
    /// Removes the listener when registered.
    virtual void UnRegisterListener(TListener* listener) { eventListeners.UnRegister(listener); }
    /// Calls every registered listener's `OnEventRaised` with the payload, synchronously.
    void Raise(Args... args) {
        if (ITraceSink* trace = GameTrace::sink) {
            std::string payload;
            ((payload += (payload.empty() ? "" : ", ") + TracedText(args)), ...);
            trace->EventRaised(*this, payload);
            eventListeners.Raise([&](TListener& listener) {
                trace->ListenerCalled(*this, listener);
                listener.OnEventRaised(args...);
            });
            return;
        }
        eventListeners.Raise([&](TListener& listener) { listener.OnEventRaised(args...); });
    }

    ListenerList<TListener> eventListeners;

    template <class T>
    static void DescribeEvent(Engine::TypeBuilder<T>& t) {
        t.template Base<Engine::Asset>();
        t.template Operation<Args...>("Raise", &TypedGameEvent::Raise);
    }
};

/// The shared part of the typed listeners: the event heard while enabled and the response.
template <class TEvent, class... Args>
class AGameEventListener : public Engine::Component {
public:
    /// Runs the response with the payload; public so that other wiring can call it directly.
    virtual void OnEventRaised(Args... args) = 0;

    Engine::Ref<TEvent> Event;
    Engine::SceneEvent<Args...> Responce;

protected:
    void OnEnable() override {
        if (TEvent* event = Event.get())
            event->RegisterListener(static_cast<typename TEvent::ListenerType*>(this));
    }
    void OnDisable() override {
        if (TEvent* event = Event.get())
            event->UnRegisterListener(static_cast<typename TEvent::ListenerType*>(this));
    }

    template <class T>
    static void DescribeListener(Engine::TypeBuilder<T>& t) {
        t.template Base<Engine::Component>();
        t.Field("Event", &AGameEventListener::Event);
        t.Field("Responce", &AGameEventListener::Responce);
        t.template Operation<Args...>("OnEventRaised", &AGameEventListener::OnEventRaised);
    }
};

/// A typed listener that, with `debug` set, logs the standard line before passing the payload on.
template <class TEvent, class... Args>
class StandardGameEventListener : public AGameEventListener<TEvent, Args...> {
public:
    void OnEventRaised(Args... args) override {
        if (debug) {
            const std::string eventName = this->Event ? this->Event->name() : std::string("(no event)");
            using namespace DebugStringExtensions;
            std::string line = a("OnEvent") + " " + so("[" + eventName + "]") + "\n";
            ((line += StringExtensions::cyan(PayloadText(args)) + "\n"), ...);
            line += a("Raised On") + " " + mb(this->name());
            Engine::Log::Info(line, this);
        }
        this->Responce.Invoke(args...);
    }

    bool debug = false;

protected:
    template <class T>
    static void DescribeStandard(Engine::TypeBuilder<T>& t) {
        AGameEventListener<TEvent, Args...>::DescribeListener(t);
        t.Field("debug", &StandardGameEventListener::debug);
    }
};

} // namespace GameCore
