/*
 * Walks the entity's transform from point to point, one step per frame. StartMoving collects the
 * points and arms the walk; Update then heads for the point after _currentPoint and advances that
 * index on arrival. Once no point follows, Update disarms the walk and raises the completion
 * event.
 */
#include "world/movers/WaypointMover.h"

#include "GameCore/tools/Tools.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

void WaypointMover::StartMoving() {
    ReadPoints();
    _onStartMoving.Invoke();
    // Set after the event, so a listener of _onStartMoving still sees DoMoving() as it was before
    // this call.
    _doMoving = true;
    _currentPoint = 0;
}

void WaypointMover::Awake() {
    ReadPoints();
}

void WaypointMover::Update() {
    if (!_doMoving) return;
    // A destroyed point is passed over, so the walk goes on to the next live one.
    while (static_cast<size_t>(_currentPoint) + 1 < _points.size() && !NextPoint())
        ++_currentPoint;
    Engine::Transform* next = NextPoint();
    // With 3 points the index runs 0, 1, 2 and the walk completes on the Update after the last
    // arrival; with none or one it completes on the first Update.
    if (!next) {
        _currentPoint = 0;
        _doMoving = false;
        _onCompleteMoving.Invoke();
        return;
    }
    const float dt = Engine::Time::deltaTime();
    Engine::Transform& self = transform();
    const Engine::Vector3 target = next->position();
    self.SetPosition(Engine::Vector3::MoveTowards(self.position(), target, _speedMove * dt));
    // Measured after the step, so on arrival it is zero and the turn is skipped: a zero vector has
    // no direction to look along.
    const Engine::Vector3 direction = target - self.position();
    if (direction != Engine::Vector3::zero())
        self.SetRotation(Engine::Quaternion::Lerp(
            self.rotation(), Engine::Quaternion::LookRotation(direction), dt * _speedRotation));
    if (self.position() == target) ++_currentPoint;
}

void WaypointMover::ReadPoints() {
    _points.clear();
    if (Engine::Transform* holder = _waypontsHolder.get())
        for (Engine::Transform* point : GameCore::Tools::GetChilds(*holder))
            _points.emplace_back(point);
}

Engine::Transform* WaypointMover::NextPoint() const {
    const auto index = static_cast<size_t>(_currentPoint) + 1;
    return index < _points.size() ? _points[index].get() : nullptr;
}

void WaypointMover::Describe(Engine::TypeBuilder<WaypointMover>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _waypontsHolder);
    ENGINE_FIELD(t, _speedMove);
    ENGINE_FIELD(t, _speedRotation);
    ENGINE_FIELD(t, _onStartMoving);
    ENGINE_FIELD(t, _onCompleteMoving);
    t.Operation("StartMoving", &WaypointMover::StartMoving);
    t.Property("WaypontsHolder", &WaypointMover::SetWaypontsHolder);
}

} // namespace QuestEngine
