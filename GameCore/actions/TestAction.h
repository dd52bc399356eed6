#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// A component with one scene event, invoked by `Invoke` (for trying wiring by hand).
class TestAction : public Engine::Component {
public:
    void Invoke() { action.Invoke(); }

    SceneEventVoid action;

    static void Describe(Engine::TypeBuilder<TestAction>& t) {
        t.Base<Engine::Component>();
        ENGINE_FIELD(t, action);
        t.Operation("Invoke", &TestAction::Invoke);
    }
};

} // namespace GameCore
