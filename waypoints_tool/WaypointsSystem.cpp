/*
 * Finds the ray caster behind the painter's loosely typed object setting and describes the
 * painter's settings to the type system. The found caster is kept in a separate reference that is
 * not described as a field.
 */
#include "waypoints_tool/WaypointsSystem.h"

#include "engine/reflect/TypeBuilder.h"

namespace WaypointsSystemTool {

IRaycaster* WaypointsSystem::Raycaster() {
    // While the remembered caster is live it wins, so assigning another object to _raycasterObject
    // has no effect until _raycaster is cleared.
    if (IRaycaster* resolved = _raycaster.get()) return resolved;
    Engine::Object* object = _raycasterObject.get();
    if (!object) return nullptr;
    // Tried in order: the object itself, such as a terrain caster asset, then the components of an
    // entity, then the components beside a given component.
    IRaycaster* found = dynamic_cast<IRaycaster*>(object);
    if (!found)
        if (auto* holder = dynamic_cast<Engine::Entity*>(object)) found = holder->GetComponent<IRaycaster>();
    if (!found)
        if (auto* component = dynamic_cast<Engine::Component*>(object))
            found = component->GetComponent<IRaycaster>();
    // A failed search stores an empty reference, so the next call searches again.
    _raycaster = Engine::Ref<IRaycaster>(found);
    return found;
}

void WaypointsSystem::KeySettings::Describe(Engine::TypeBuilder<KeySettings>& t) {
    ENGINE_FIELD(t, _drawKey);
    ENGINE_FIELD(t, _drawForce);
    ENGINE_FIELD(t, _paintMode);
    ENGINE_FIELD(t, _increaceDistance);
    ENGINE_FIELD(t, _decreaceDistance);
    ENGINE_FIELD(t, _createGroup);
    ENGINE_FIELD(t, _removePoint);
}

void WaypointsSystem::Describe(Engine::TypeBuilder<WaypointsSystem>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _keys);
    ENGINE_FIELD(t, _raycasterObject);
    ENGINE_FIELD(t, _waypointTemplate);
    ENGINE_FIELD(t, _valideDistenseChangeStep);
    ENGINE_FIELD(t, _validDistance);
    ENGINE_FIELD(t, _gizmoColor);
    ENGINE_FIELD(t, _waypointsParent);
    ENGINE_FIELD(t, _waypoints);
    t.Operation("IncreaceValidDistance", &WaypointsSystem::IncreaceValidDistance);
    t.Operation("DecreaceValidDistance", &WaypointsSystem::DecreaceValidDistance);
    t.Operation("ClearWaypoints", &WaypointsSystem::ClearWaypoints);
}

} // namespace WaypointsSystemTool
