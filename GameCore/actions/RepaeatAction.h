#pragma once

#include "GameCore/actions/GameAction.h"

namespace GameCore {

/// Runs its action `count` times (none for a count of 0 or less).
class RepaeatAction : public GameAction {
public:
    void InvokeWithGO(Engine::Entity* entity) override;
    void Invoke() override;

    int count = 0;
    Engine::Ref<GameAction> action;

    static void Describe(Engine::TypeBuilder<RepaeatAction>& t);
};

} // namespace GameCore
