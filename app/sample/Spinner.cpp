/*
 * Rotates its entity every frame by a described speed.
 */
#include "sample/Spinner.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"

namespace Sample {

using namespace Engine;

void Spinner::Describe(TypeBuilder<Spinner>& t) {
    t.Base<Component>();
    ENGINE_FIELD(t, degreesPerSecond);
}

void Spinner::Update() {
    // Scaling by the frame time keeps the speed independent of frame rate: 90 degrees per second
    // over 0.5 seconds turns 45.
    transform().Rotate(Vector3::up(), degreesPerSecond * Time::deltaTime(), Space::World);
}

} // namespace Sample
