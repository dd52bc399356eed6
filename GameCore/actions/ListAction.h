#pragma once

#include "GameCore/actions/GameAction.h"

#include <vector>

namespace GameCore {

/// Runs other actions in list order, passing the entity on. Empty entries are logged and skipped.
class ListAction : public GameAction {
public:
    void InvokeWithGO(Engine::Entity* entity) override;
    void Invoke() override;

    std::vector<Engine::Ref<GameAction>> actions;

    static void Describe(Engine::TypeBuilder<ListAction>& t);

private:
    template <class Call>
    void ForEach(Call&& call);
};

} // namespace GameCore
