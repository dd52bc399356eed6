#pragma once

#include "GameCore/actions/GameAction.h"

namespace GameCore {

/// Switches the entity it is given on or off. Wire `Activate` or `Deactivate`; the plain `Invoke`
/// and `InvokeWithGO` are not supported and log an error.
class EntityActivator : public GameAction {
public:
    void Activate(Engine::Entity* entity);
    void Deactivate(Engine::Entity* entity);

    void InvokeWithGO(Engine::Entity* entity) override;
    void Invoke() override;

    static void Describe(Engine::TypeBuilder<EntityActivator>& t);
};

} // namespace GameCore
