#pragma once

#include "GameCore/events/GameEvent.h"
#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"

namespace GameCore {

/// Hears a `GameEvent` while enabled and runs its authored response.
class GameEventListener : public Engine::Component {
public:
    [[nodiscard]] GameEvent* Event() const { return _event.get(); }
    /// Runs the response; public so that other wiring can call it directly.
    virtual void OnEventRaised();

    Engine::Ref<GameEvent> _event;
    SceneEventVoid _responce;
    bool _debug = false;

    static void Describe(Engine::TypeBuilder<GameEventListener>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace GameCore
