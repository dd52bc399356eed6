#pragma once

#include "GameCore/events/ListenerList.h"
#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

class GameEventListener;

/// A message without payload. Listeners register while enabled; `Raise` calls them from the last
/// registered to the first (see ListenerList for changes during a raise).
class GameEvent : public Engine::Asset {
public:
    /// Adds the listener unless it is already registered.
    virtual void RegisterListener(GameEventListener* listener) { eventListeners.Register(listener); }
    /// Removes the listener when registered.
    virtual void UnRegisterListener(GameEventListener* listener) { eventListeners.UnRegister(listener); }
    /// Runs every registered listener's response, synchronously.
    void Raise();

    ListenerList<GameEventListener> eventListeners;

    static void Describe(Engine::TypeBuilder<GameEvent>& t);
};

} // namespace GameCore

// The listener completes the type the inline registration above converts to a handle.
#include "GameCore/events/GameEventListener.h"
