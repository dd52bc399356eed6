#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "waypoints_tool/IRaycaster.h"

#include <string>
#include <vector>

namespace WaypointsSystemTool {

/// The settings of the way painter: key bindings, the surface ray caster, the point template and the
/// spacing of painted points. The painting itself is editor tooling; the game only reads these values.
class WaypointsSystem final : public Engine::Component {
public:
    /// The painter's key bindings, by the platform's key names.
    struct KeySettings {
        std::string _drawKey = "Space";
        std::string _drawForce = "LeftControl";
        std::string _paintMode = "P";
        std::string _increaceDistance = "KeypadPlus";
        std::string _decreaceDistance = "KeypadMinus";
        std::string _createGroup = "G";
        std::string _removePoint = "X";

        [[nodiscard]] const std::string& DrawKey() const { return _drawKey; }
        [[nodiscard]] const std::string& DrawForce() const { return _drawForce; }
        [[nodiscard]] const std::string& PaintMode() const { return _paintMode; }
        [[nodiscard]] const std::string& IncreaceDistance() const { return _increaceDistance; }
        [[nodiscard]] const std::string& DecreaceDistance() const { return _decreaceDistance; }
        [[nodiscard]] const std::string& CreateGroup() const { return _createGroup; }
        [[nodiscard]] const std::string& RemovePoint() const { return _removePoint; }

        static void Describe(Engine::TypeBuilder<KeySettings>& t);
    };

    [[nodiscard]] const KeySettings& Keys() const { return _keys; }
    /// `_raycasterObject` as a ray caster: the object itself when it is one, otherwise the first ray
    /// caster component of its entity. Resolved on first use and remembered; null when neither.
    [[nodiscard]] IRaycaster* Raycaster();
    [[nodiscard]] Engine::Entity* WaypointTemplate() const { return _waypointTemplate.get(); }
    [[nodiscard]] float ValideDistance() const { return _validDistance; }
    [[nodiscard]] const Engine::Color& GizmoColor() const { return _gizmoColor; }
    [[nodiscard]] Engine::Transform* WaypointsParent() const { return _waypointsParent.get(); }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Transform>>& Waypoints() const { return _waypoints; }

    /// Spacing plus one step (no upper bound).
    void IncreaceValidDistance() { _validDistance += _valideDistenseChangeStep; }
    /// Spacing minus one step (no lower bound: it may go below zero).
    void DecreaceValidDistance() { _validDistance -= _valideDistenseChangeStep; }
    /// Forgets the points painted so far (the points themselves stay).
    void ClearWaypoints() { _waypoints.clear(); }

    static void Describe(Engine::TypeBuilder<WaypointsSystem>& t);

    KeySettings _keys;
    Engine::Ref<Engine::Object> _raycasterObject;
    Engine::Ref<IRaycaster> _raycaster; // resolved at run time
    Engine::Ref<Engine::Entity> _waypointTemplate;
    float _valideDistenseChangeStep = 0.1f;
    float _validDistance = 1.0f;
    Engine::Color _gizmoColor = Engine::Color::white();
    Engine::Ref<Engine::Transform> _waypointsParent;
    std::vector<Engine::Ref<Engine::Transform>> _waypoints;
};

} // namespace WaypointsSystemTool
