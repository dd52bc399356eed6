/*
 * Sends both entry points through one loop, ForEach, which takes the call to make on each action
 * as a parameter, so order and the handling of unset entries stay the same for both.
 */
#include "GameCore/actions/ListAction.h"

#include "engine/log/Log.h"

namespace GameCore {

template <class Call>
void ListAction::ForEach(Call&& call) {
    // Over a copy: an action may edit this list while it runs.
    const std::vector<Engine::Ref<GameAction>> snapshot = actions;
    // An entry appended by a running action waits for the next invocation, and the index in the
    // error refers to the list as it was at the start.
    for (size_t i = 0; i < snapshot.size(); ++i) {
        if (GameAction* action = snapshot[i].get())
            call(*action);
        else
            Engine::Log::Error(
                ToString() + ": entry " + std::to_string(i) + " of actions is not set; skipped.", this);
    }
}

void ListAction::InvokeWithGO(Engine::Entity* entity) {
    ForEach([&](GameAction& action) { action.InvokeWithGO(entity); });
}

void ListAction::Invoke() {
    ForEach([](GameAction& action) { action.Invoke(); });
}

void ListAction::Describe(Engine::TypeBuilder<ListAction>& t) {
    t.Base<GameAction>();
    ENGINE_FIELD(t, actions);
}

} // namespace GameCore
