/*
 * Describes the debug flag and the two invoke operations once, on the base that concrete actions
 * name.
 */
#include "GameCore/actions/GameAction.h"

namespace GameCore {

void GameAction::Describe(Engine::TypeBuilder<GameAction>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, debug);
    t.Operation("InvokeWithGO", &GameAction::InvokeWithGO);
    t.Operation("Invoke", &GameAction::Invoke);
}

} // namespace GameCore
