#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/events/SceneEvent.h"

#include <vector>

namespace QuestEngine {

/// Moves its own transform along the descendants of a holder at a fixed speed, turning toward each next
/// point. Idle until `StartMoving`, idle again after the last point. It assumes it stands at point 0:
/// the first leg goes to point 1.
class WaypointMover final : public Engine::Component {
public:
    [[nodiscard]] Engine::Transform* WaypontsHolder() const { return _waypontsHolder.get(); }
    void SetWaypontsHolder(Engine::Transform* holder) { _waypontsHolder = holder; }
    [[nodiscard]] bool DoMoving() const { return _doMoving; }

    /// Re-reads the points, raises `_onStartMoving` and starts again from point 0.
    void StartMoving();

    static void Describe(Engine::TypeBuilder<WaypointMover>& t);

    Engine::Ref<Engine::Transform> _waypontsHolder;
    float _speedMove = 10;     // metres per second
    float _speedRotation = 10; // blend rate per second toward the look rotation
    Engine::SceneEvent<> _onStartMoving;
    Engine::SceneEvent<> _onCompleteMoving;
    std::vector<Engine::Ref<Engine::Transform>> _points;
    int _currentPoint = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void ReadPoints();
    /// The point after the current one; null past the end.
    [[nodiscard]] Engine::Transform* NextPoint() const;

    bool _doMoving = false;
};

} // namespace QuestEngine
