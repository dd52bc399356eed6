/*
 * Resolves an entity to its rigid body and passes that body to the push a subclass supplies. The
 * lookup and the null checks happen once here, so subclasses work on a reference.
 */
#include "GameCore/actions/AddForceAction.h"

#include "GameCore/variables/TransformVariable.h"
#include "engine/log/Log.h"

namespace GameCore {

void AddForceAction::AddForce(Engine::Entity* entity) {
    Engine::Rigidbody* body = entity ? entity->GetComponent<Engine::Rigidbody>() : nullptr;
    if (!body) {
        Engine::Log::Error("Object " + (entity ? entity->ToString() : std::string("null")) +
                               " notContaind Rigidbody Component",
                           entity);
        return;
    }
    AddForce(*body);
}

void AddForceAction::Describe(Engine::TypeBuilder<AddForceAction>& t) {
    t.Base<GameAction>();
    ENGINE_FIELD(t, forceMode);
    ENGINE_FIELD(t, forceMagnitude);
    ENGINE_FIELD(t, objectToDirection);
    // The cast picks the entity overload; the bare name would be ambiguous with the Rigidbody one.
    t.Operation<Engine::Entity*>(
        "AddForce", static_cast<void (AddForceAction::*)(Engine::Entity*)>(&AddForceAction::AddForce));
}

} // namespace GameCore
