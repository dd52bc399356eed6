/*
 * Computes a push from the body's position and the target's at the moment of the call, so a moving
 * target is followed only by calling again.
 */
#include "GameCore/actions/AddForceToObjectDirection.h"

#include "GameCore/variables/TransformVariable.h"
#include "engine/log/Log.h"

namespace GameCore {

void AddForceToObjectDirection::AddForce(Engine::Rigidbody& body) {
    TransformVariable* variable = objectToDirection.get();
    Engine::Transform* target = variable ? variable->value() : nullptr;
    if (!target) {
        Engine::Log::Error(ToString() + ": objectToDirection holds no transform, so " + body.ToString() +
                               " is not pushed.",
                           this);
        return;
    }
    // A body at (1, 0, 0) and a target at (4, 0, 0) give (3, 0, 0); with forceMagnitude 10 the
    // force is (10, 0, 0) when useMagnutue is set, else (3, 0, 0).
    const Engine::Vector3 offset = target->position() - body.position();
    // normalized() gives zero for a zero offset, never NaN.
    const Engine::Vector3 force = useMagnutue ? offset.normalized() * forceMagnitude : offset;
    body.AddForce(force, forceMode);
}

void AddForceToObjectDirection::Describe(Engine::TypeBuilder<AddForceToObjectDirection>& t) {
    t.Base<AddForceAction>();
    ENGINE_FIELD(t, useMagnutue);
}

} // namespace GameCore
