#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace QuestEngine {

/// A door of an area: two points on the component's forward axis, the in point behind the centre and
/// the out point in front of it. The colours and the radius only serve the editor drawing.
class InOutWaypointPair final : public Engine::Component {
public:
    /// position - forward * (distance / 2).
    [[nodiscard]] Engine::Vector3 InPoint() const;
    /// position + forward * (distance / 2).
    [[nodiscard]] Engine::Vector3 OutPoint() const;
    [[nodiscard]] float DistanceToCenter() const { return _distanceBetween / 2; }

    static void Describe(Engine::TypeBuilder<InOutWaypointPair>& t);

    Engine::Color _inColor = Engine::Color::green();
    Engine::Color _outColor = Engine::Color::red();
    Engine::Color _lineColor = Engine::Color::magenta();
    Engine::Color _centerColor = Engine::Color::white();
    float _distanceBetween = 1; // metres between the in and the out point
    float _pointRadius = 1;
};

} // namespace QuestEngine
