#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// Lets other wiring raise `_onEvent`.
class SceneEventRaiser : public Engine::Component {
public:
    /// Invokes `_onEvent`.
    void Invoke() { _onEvent.Invoke(); }

    SceneEventVoid _onEvent;
    static void Describe(Engine::TypeBuilder<SceneEventRaiser>& t);
};

} // namespace GameCore
