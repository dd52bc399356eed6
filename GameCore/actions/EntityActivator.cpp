/*
 * Offers switching on and switching off as two separate operations, both of which ignore a null
 * entity without logging.
 */
#include "GameCore/actions/EntityActivator.h"

#include "engine/log/Log.h"

namespace GameCore {

void EntityActivator::Activate(Engine::Entity* entity) {
    if (entity) entity->SetActive(true);
}

void EntityActivator::Deactivate(Engine::Entity* entity) {
    if (entity) entity->SetActive(false);
}

// The base type describes InvokeWithGO and Invoke as operations, so they can still be wired here;
// neither says which state is wanted, hence an error and an untouched entity.
void EntityActivator::InvokeWithGO(Engine::Entity* entity) {
    (void)entity;
    Engine::Log::Error(ToString() + ".InvokeWithGO is not supported; wire Activate or Deactivate instead.",
                       this);
}

void EntityActivator::Invoke() {
    Engine::Log::Error(ToString() + ".Invoke is not supported; wire Activate or Deactivate instead.", this);
}

void EntityActivator::Describe(Engine::TypeBuilder<EntityActivator>& t) {
    t.Base<GameAction>();
    t.Operation("Activate", &EntityActivator::Activate);
    t.Operation("Deactivate", &EntityActivator::Deactivate);
}

} // namespace GameCore
