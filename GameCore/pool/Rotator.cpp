/*
 * Turns the entity a little each frame, scaling the step by the frame's duration so that the rate
 * does not depend on the frame rate. The axis can be switched at run time through the registered
 * operations.
 */
#include "GameCore/pool/Rotator.h"

#include "engine/core/Time.h"

namespace GameCore {

void Rotator::Update() {
    // The axis is not normalised, so its length scales the rate: (0, 1, 0) at speed 10 over 0.02 s
    // turns 0.2 degrees, and (0, 2, 0) turns 0.4.
    transform().Rotate(axis * (speed * Engine::Time::deltaTime()), space);
}

void Rotator::Describe(Engine::TypeBuilder<Rotator>& t) {
    t.Base<TransformObject>();
    ENGINE_FIELD(t, axis);
    ENGINE_FIELD(t, speed);
    ENGINE_FIELD(t, space);
    t.Operation("SetAxis_forward", &Rotator::SetAxis_forward);
    t.Operation("SetAxis_back", &Rotator::SetAxis_back);
    t.Operation("SetAxis_right", &Rotator::SetAxis_right);
    t.Operation("SetAxis_left", &Rotator::SetAxis_left);
    t.Operation("SetAxis_up", &Rotator::SetAxis_up);
    t.Operation("SetAxis_down", &Rotator::SetAxis_down);
}

} // namespace GameCore
