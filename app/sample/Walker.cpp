/*
 * Moves its entity between two points. Start records the first point, and Update steps towards the
 * current goal and flips direction on arrival.
 */
#include "sample/Walker.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"

namespace Sample {

using namespace Engine;

void Walker::Describe(TypeBuilder<Walker>& t) {
    t.Base<Component>();
    ENGINE_FIELD(t, end);
    ENGINE_FIELD(t, speed);
}

void Walker::Start() {
    start_ = transform().position();
}

void Walker::Update() {
    const Vector3 goal = outward_ ? end : start_;
    const Vector3 at = Vector3::MoveTowards(transform().position(), goal, speed * Time::deltaTime());
    // Skipped when the step goes nowhere, since the direction could then have zero length.
    if (at != transform().position()) transform().SetForward(goal - transform().position());
    transform().SetPosition(at);
    if (at == goal) outward_ = !outward_;
}

} // namespace Sample
