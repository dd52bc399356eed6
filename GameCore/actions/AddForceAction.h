#pragma once

#include "GameCore/actions/GameAction.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore {

class TransformVariable;

/// Pushes the rigid body of the entity it is given. Subclasses choose the force vector.
class AddForceAction : public GameAction {
public:
    /// Pushes `entity`'s rigid body; without one, logs "Object {0} notContaind Rigidbody Component" with
    /// the entity and does nothing.
    void AddForce(Engine::Entity* entity);
    /// Applies this action's push to `body` with `forceMode`.
    virtual void AddForce(Engine::Rigidbody& body) = 0;

    void InvokeWithGO(Engine::Entity* entity) override { AddForce(entity); }
    /// Nothing: a push needs a body.
    void Invoke() override {}

    Engine::ForceMode forceMode = Engine::ForceMode::Force;
    float forceMagnitude = 0;
    Engine::Ref<TransformVariable> objectToDirection;

    static void Describe(Engine::TypeBuilder<AddForceAction>& t);
};

} // namespace GameCore
