/*
 * Runs the referenced action in a counted loop, with or without an entity. The reference is
 * resolved again on each pass, because the action just run may have cleared or replaced it.
 */
#include "GameCore/actions/RepaeatAction.h"

#include "engine/log/Log.h"

namespace GameCore {

void RepaeatAction::InvokeWithGO(Engine::Entity* entity) {
    // The check sits inside the loop, so a count of 0 logs nothing even with no action set. With
    // count 3 and an action cleared during the first run, one run is followed by one error.
    for (int i = 0; i < count; ++i) {
        GameAction* repeated = action.get();
        if (!repeated) {
            Engine::Log::Error(ToString() + ": no action is set, so nothing is repeated.", this);
            return;
        }
        repeated->InvokeWithGO(entity);
    }
}

void RepaeatAction::Invoke() {
    for (int i = 0; i < count; ++i) {
        GameAction* repeated = action.get();
        if (!repeated) {
            Engine::Log::Error(ToString() + ": no action is set, so nothing is repeated.", this);
            return;
        }
        repeated->Invoke();
    }
}

void RepaeatAction::Describe(Engine::TypeBuilder<RepaeatAction>& t) {
    t.Base<GameAction>();
    ENGINE_FIELD(t, count);
    ENGINE_FIELD(t, action);
}

} // namespace GameCore
