/*
 * Keeps time-stamped trail points, using the scaled clock both to stamp and to expire them.
 */
#include "engine/media/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3();
    return points_[static_cast<size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> positions;
    positions.reserve(points_.size());
    for (const Point& p : points_)
        positions.push_back(p.position);
    return positions;
}

void TrailRenderer::AddPosition(const Vector3& position) {
    points_.push_back(Point{position, Time::timeAsDouble()});
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Expiry comes before the emitting check, so a trail that stopped emitting still fades out.
    std::erase_if(points_, [&](const Point& p) { return now - p.time > time_; });
    if (!emitting_) return;
    const Vector3 position = transform().position();
    // At rest, a new point is added only once the old one expires; a minimum distance of 0 adds
    // one per call.
    if (points_.empty() || Vector3::Distance(points_.back().position, position) >= minVertexDistance_)
        AddPosition(position);
}

} // namespace Engine
