/*
 * Draws a new random unit vector for each push and scales it, so a forceMagnitude of 5 gives a
 * force of length 5 in whatever direction.
 */
#include "GameCore/actions/AddForceInRandomDirection.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace GameCore {

void AddForceInRandomDirection::AddForce(Engine::Rigidbody& body) {
    if (debug) Engine::Log::Info("rb = " + body.ToString(), this);
    const Engine::Vector3 force = Engine::Random::onUnitSphere() * forceMagnitude;
    if (debug) Engine::Log::Info("forceDirection = " + force.ToString(), this);
    body.AddForce(force, forceMode);
}

} // namespace GameCore
