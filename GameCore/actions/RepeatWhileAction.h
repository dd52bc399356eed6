#pragma once

#include "GameCore/actions/GameAction.h"
#include "GameCore/conditions/ACondition.h"

namespace GameCore {

/// Runs its action while its condition holds, at most `MaxOperations` times per call; reaching the
/// limit logs "Reached Limit of Max Operation".
class RepeatWhileAction : public GameAction {
public:
    void InvokeWithGO(Engine::Entity* entity) override;
    void Invoke() override;

    Engine::Ref<ACondition> whileCondtion;
    Engine::Ref<GameAction> action;
    int MaxOperations = 1000;

    static void Describe(Engine::TypeBuilder<RepeatWhileAction>& t);

private:
    template <class Call>
    void Loop(Call&& call);
};

} // namespace GameCore
