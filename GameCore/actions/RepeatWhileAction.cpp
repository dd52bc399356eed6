/*
 * Drives both entry points through Loop, which checks the setup once and then alternates between
 * asking the condition and running the action. The action is expected to change what the condition
 * reads; otherwise the limit ends the loop.
 */
#include "GameCore/actions/RepeatWhileAction.h"

#include "engine/log/Log.h"

namespace GameCore {

template <class Call>
void RepeatWhileAction::Loop(Call&& call) {
    if (!whileCondtion || !action) {
        Engine::Log::Error(ToString() + ": " + (whileCondtion ? "action" : "whileCondtion") +
                               " is not set, so nothing runs.",
                           this);
        return;
    }
    int i = 0;
    // The condition is asked before the limit on every pass, as authored content expects.
    while (whileCondtion->Value() && i < MaxOperations) {
        GameAction* repeated = action.get();
        if (!repeated) break;
        call(*repeated);
        ++i;
    }
    // With MaxOperations 3 and a condition that stays true, the action runs three times, the
    // condition is asked a fourth time and the error is logged. Only the count is tested, so a
    // condition that turns false right after the third run logs it too.
    if (i >= MaxOperations) Engine::Log::Error("Reached Limit of Max Operation", this);
}

void RepeatWhileAction::InvokeWithGO(Engine::Entity* entity) {
    Loop([&](GameAction& repeated) { repeated.InvokeWithGO(entity); });
}

void RepeatWhileAction::Invoke() {
    Loop([](GameAction& repeated) { repeated.Invoke(); });
}

void RepeatWhileAction::Describe(Engine::TypeBuilder<RepeatWhileAction>& t) {
    t.Base<GameAction>();
    ENGINE_FIELD(t, whileCondtion);
    ENGINE_FIELD(t, action);
    ENGINE_FIELD(t, MaxOperations);
}

} // namespace GameCore
