/*
 * Describes the raiser to reflection: its component base, its event field and `Invoke` as a
 * callable operation.
 */
#include "GameCore/events/SceneEventRaiser.h"

namespace GameCore {

void SceneEventRaiser::Describe(Engine::TypeBuilder<SceneEventRaiser>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _onEvent);
    t.Operation("Invoke", &SceneEventRaiser::Invoke);
}

} // namespace GameCore
