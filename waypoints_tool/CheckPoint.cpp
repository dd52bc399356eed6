/*
 * Copies the look of one check point onto another and describes its fields and settable properties
 * to the type system.
 */
#include "waypoints_tool/CheckPoint.h"

#include "engine/reflect/TypeBuilder.h"

namespace WaypointsSystemTool {

void CheckPoint::CopyTo(CheckPoint& checkPoint) const {
    checkPoint._color = _color;
    // Only the value is passed on, so the target keeps its own reference.
    checkPoint.SetRadius(Radius());
    checkPoint.SetWire(Wire());
}

void CheckPoint::Describe(Engine::TypeBuilder<CheckPoint>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _color);
    ENGINE_FIELD(t, _radius);
    ENGINE_FIELD(t, _wire);
    t.Property("Color", &CheckPoint::SetColor);
    t.Property("Radius", &CheckPoint::SetRadius);
    t.Property("Wire", &CheckPoint::SetWire);
}

} // namespace WaypointsSystemTool
