#pragma once

#include "GameCore/references/BoolReference.h"
#include "GameCore/references/FloatReference.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace WaypointsSystemTool {

/// One point of a painted way. The editor draws it as a sphere of `Radius` in `Color` (a wire sphere
/// when `Wire` is set). Every check point owns its references, so changing one never changes another.
class CheckPoint final : public Engine::Component {
public:
    [[nodiscard]] const Engine::Color& Color() const { return _color; }
    void SetColor(const Engine::Color& color) { _color = color; }
    [[nodiscard]] float Radius() const { return _radius.value(); }
    /// Writes through the reference (the constant, or the linked variable).
    void SetRadius(float radius) { _radius.SetValue(radius); }
    [[nodiscard]] bool Wire() const { return _wire.value(); }
    /// Writes through the reference (the constant, or the linked variable).
    void SetWire(bool wire) { _wire.SetValue(wire); }

    /// Copies the colour, the radius value and the wire value onto `checkPoint`.
    void CopyTo(CheckPoint& checkPoint) const;

    static void Describe(Engine::TypeBuilder<CheckPoint>& t);

    Engine::Color _color = Engine::Color::white();
    GameCore::FloatReference _radius{1.0f};
    GameCore::BoolReference _wire{false};
};

} // namespace WaypointsSystemTool
