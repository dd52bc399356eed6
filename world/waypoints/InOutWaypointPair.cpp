/*
 * Derives a door's two points from the current transform on each call, so they follow when the
 * entity moves or turns.
 */
#include "world/waypoints/InOutWaypointPair.h"

#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

Engine::Vector3 InOutWaypointPair::InPoint() const {
    return transform().position() - transform().forward() * DistanceToCenter();
}

// With _distanceBetween 1, a centre at z = 0 and forward along +z, this gives z = 0.5 and InPoint
// gives z = -0.5.
Engine::Vector3 InOutWaypointPair::OutPoint() const {
    return transform().position() + transform().forward() * DistanceToCenter();
}

void InOutWaypointPair::Describe(Engine::TypeBuilder<InOutWaypointPair>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _inColor);
    ENGINE_FIELD(t, _outColor);
    ENGINE_FIELD(t, _lineColor);
    ENGINE_FIELD(t, _centerColor);
    ENGINE_FIELD(t, _distanceBetween);
    ENGINE_FIELD(t, _pointRadius);
}

} // namespace QuestEngine
