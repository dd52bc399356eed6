#pragma once

#include "GameCore/actions/AddForceAction.h"

namespace GameCore {

/// Pushes along `direction` × `forceMagnitude` (the direction is not normalised).
class AddForeceByVector : public AddForceAction {
public:
    using AddForceAction::AddForce;
    void AddForce(Engine::Rigidbody& body) override { body.AddForce(direction * forceMagnitude, forceMode); }

    Engine::Vector3 direction;

    static void Describe(Engine::TypeBuilder<AddForeceByVector>& t) {
        t.Base<AddForceAction>();
        ENGINE_FIELD(t, direction);
    }
};

} // namespace GameCore
