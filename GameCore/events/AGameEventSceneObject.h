#pragma once

#include "GameCore/events/PayloadText.h"
#include "GameCore/tools/GameTrace.h"
#include "GameCore/variables/StoredValue.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/events/SceneEvent.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <vector>

namespace GameCore {

// A framework for further typed game events whose listener is a plain record kept inside a component
// (`AGameEventListenerSceneObject`) instead of being the component itself. A concrete event derives
// from `AGameEventSceneObject<TObject, TEventListener>` and keeps the list, a concrete record from
// `AEventListenerSceneObject<TObject, TEventListener>` (TEventListener is the record's own type) and
// holds the event and the response, and a concrete component owns one record.
//
// The list holds plain pointers to records. That is safe because a record is registered only while its
// component is live: the component unregisters it on every change from live, which the engine runs
// before it destroys the component.

template <class TObject, class TEventListener>
class AGameEventSceneObject;

/// The listener record: registers itself with `Event()` while its owning component is live.
template <class TObject, class TEventListener>
class AEventListenerSceneObject {
public:
    using EventType = AGameEventSceneObject<TObject, TEventListener>;

    virtual ~AEventListenerSceneObject() = default;
    /// The event to hear, or null when none is authored.
    [[nodiscard]] virtual EventType* Event() const = 0;
    /// The response run with the payload.
    [[nodiscard]] virtual Engine::SceneEvent<TObject>& Responce() = 0;

    /// Runs the response with `obj`.
    virtual void OnEventRaised(TObject obj) { Responce().Invoke(obj); }

    /// Registers the record with its event; false (and nothing done) when no event is set.
    bool OnEnable() {
        EventType* event = Event();
        if (event) event->RegisterListener(Self());
        return event != nullptr;
    }
    /// Unregisters the record from its event; false (and nothing done) when no event is set.
    bool OnDisable() {
        EventType* event = Event();
        if (event) event->UnRegisterListener(Self());
        return event != nullptr;
    }

private:
    TEventListener* Self() { return static_cast<TEventListener*>(this); }
};

/// A game event over `TObject` whose listeners are records; raises call them from the last registered
/// to the first.
template <class TObject, class TEventListener>
class AGameEventSceneObject : public Engine::Asset {
public:
    /// The registered records in order of registration (the concrete event keeps the list).
    [[nodiscard]] virtual std::vector<TEventListener*>& eventListeners() = 0;
    /// Replaces the list of registered records.
    virtual void SetEventListeners(std::vector<TEventListener*> listeners) = 0;

    /// Adds the record unless it is already registered (identity decides).
    virtual void RegisterListener(TEventListener* listener) {
        std::vector<TEventListener*>& listeners = eventListeners();
        if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
            listeners.push_back(listener);
    }
    /// Removes the record when registered.
    virtual void UnRegisterListener(TEventListener* listener) { std::erase(eventListeners(), listener); }

    /// Calls every registered record's `OnEventRaised` with `obj`, from the last registered to the first.
    ///
    /// Walks a snapshot taken when the raise begins: a record registered during the raise is not called
    /// by it, and one unregistered since the raise began is skipped.
    void Raise(TObject obj) {
        if (ITraceSink* trace = GameTrace::sink) trace->EventRaised(*this, TracedText(obj));
        const std::vector<TEventListener*> snapshot = eventListeners();
        for (size_t i = snapshot.size(); i-- > 0;) {
            const std::vector<TEventListener*>& current = eventListeners();
            if (std::find(current.begin(), current.end(), snapshot[i]) == current.end()) continue;
            snapshot[i]->OnEventRaised(obj);
        }
    }
    /// Raises with the authored `testArg`.
    void TestRaise() { Raise(LoadStored<TObject>(testArg)); }

    StoredValue<TObject> testArg{};

protected:
    template <class T>
    static void DescribeEvent(Engine::TypeBuilder<T>& t) {
        t.template Base<Engine::Asset>();
        ENGINE_FIELD(t, testArg);
        t.template Operation<TObject>("Raise", &AGameEventSceneObject::Raise);
        t.Operation("TestRaise", &AGameEventSceneObject::TestRaise);
    }
};

/// The component that owns a listener record: it registers the record when it becomes live and
/// unregisters it when it stops being live. Without an event on the record it logs the error
/// "Event not set On listener" (both times) and stays unregistered.
template <class TObject, class TEventListener>
class AGameEventListenerSceneObject : public Engine::Component {
public:
    /// The record this component owns.
    [[nodiscard]] virtual AEventListenerSceneObject<TObject, TEventListener>& listener() = 0;

protected:
    void OnEnable() override {
        if (!listener().OnEnable()) Engine::Log::Error("Event not set On listener", this);
    }
    void OnDisable() override {
        if (!listener().OnDisable()) Engine::Log::Error("Event not set On listener", this);
    }
};

} // namespace GameCore
