/*
 * Evaluates a chain of cubic Bezier curves by distance travelled. Node edits set a dirty flag and
 * raise the delegates; the arc-length tables are rebuilt later, by the first length or distance
 * query that finds the flag set. A distance query uses those tables to pick a curve and a Bezier
 * parameter, from which SampleAt builds the position and orientation. The queries are const but
 * write the mutable tables while the flag is set.
 */
#include "engine/packages/Spline.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Engine {

void SplineNode::Describe(TypeBuilder<SplineNode>& t) {
    ENGINE_FIELD(t, position);
    ENGINE_FIELD(t, direction);
    ENGINE_FIELD(t, up);
    ENGINE_FIELD(t, scale);
}

void Spline::AddNode(const SplineNode& node) {
    InsertNode(static_cast<int>(nodes_.size()), node);
}

void Spline::InsertNode(int index, const SplineNode& node) {
    // An index out of range is clamped here, while RemoveNode and SetNode reject it.
    index = std::clamp(index, 0, static_cast<int>(nodes_.size()));
    nodes_.insert(nodes_.begin() + index, node);
    // Set before the delegates run, so a listener that asks for the length gets tables built from
    // the new list.
    dirty_ = true;
    onNodeListChanged.Invoke();
    // Appending a third node gives index 2 and asks for curves 1 and 2; only curve 1 exists, so
    // only it is raised.
    CurvesChanged(index - 1, index);
}

bool Spline::RemoveNode(int index) {
    if (index < 0 || index >= static_cast<int>(nodes_.size())) return false;
    nodes_.erase(nodes_.begin() + index);
    dirty_ = true;
    onNodeListChanged.Invoke();
    // Removing an inner node merges its two curves into curve index - 1. Removing the first or
    // last node reshapes no remaining curve, and the range then raises nothing.
    CurvesChanged(index - 1, index - 1);
    return true;
}

bool Spline::SetNode(int index, const SplineNode& node) {
    if (index < 0 || index >= static_cast<int>(nodes_.size())) return false;
    nodes_[static_cast<size_t>(index)] = node;
    dirty_ = true;
    CurvesChanged(index - 1, index);
    return true;
}

void Spline::CurvesChanged(int first, int last) {
    // curveCount() is read again on each pass, so a listener that removes nodes cannot make the
    // loop report a curve that is gone.
    for (int curve = std::max(0, first); curve <= last && curve < curveCount(); ++curve)
        onCurveChanged.Invoke(curve);
}

Vector3 Spline::Point(int curve, float t) const {
    const SplineNode& a = nodes_[static_cast<size_t>(curve)];
    const SplineNode& b = nodes_[static_cast<size_t>(curve) + 1];
    const Vector3 p1 = a.direction;
    // With b.position at 10 and b.direction at 12 on one axis this gives 8. Arriving and leaving
    // controls lie equally far from the node, so the derivative is continuous through it.
    const Vector3 p2 = b.position * 2 - b.direction;
    const float u = 1 - t;
    return a.position * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + b.position * (t * t * t);
}

Vector3 Spline::Derivative(int curve, float t) const {
    const SplineNode& a = nodes_[static_cast<size_t>(curve)];
    const SplineNode& b = nodes_[static_cast<size_t>(curve) + 1];
    const Vector3 p1 = a.direction;
    const Vector3 p2 = b.position * 2 - b.direction;
    const float u = 1 - t;
    return (p1 - a.position) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (b.position - p2) * (3 * t * t);
}

void Spline::Rebuild() const {
    if (!dirty_) return;
    lengths_.assign(static_cast<size_t>(curveCount()), {});
    for (int curve = 0; curve < curveCount(); ++curve) {
        auto& table = lengths_[static_cast<size_t>(curve)];
        table.reserve(SamplesPerCurve + 1);
        // Each table holds SamplesPerCurve + 1 running totals, from this 0 to the curve's whole
        // length, so back() is valid on every table.
        table.push_back(0);
        Vector3 previous = Point(curve, 0);
        for (int step = 1; step <= SamplesPerCurve; ++step) {
            const Vector3 point = Point(curve, static_cast<float>(step) / SamplesPerCurve);
            table.push_back(table.back() + Vector3::Distance(previous, point));
            previous = point;
        }
    }
    dirty_ = false;
}

float Spline::length() const {
    Rebuild();
    float total = 0;
    for (const auto& table : lengths_)
        total += table.back();
    return total;
}

CurveSample Spline::SampleAt(int curve, float t) const {
    const SplineNode& a = nodes_[static_cast<size_t>(curve)];
    const SplineNode& b = nodes_[static_cast<size_t>(curve) + 1];
    CurveSample sample;
    sample.curveIndex = curve;
    sample.timeInCurve = t;
    sample.location = Point(curve, t);
    Vector3 tangent = Derivative(curve, t);
    // A control point on its node gives a zero derivative at that end; the chord still gives the way.
    if (tangent.sqrMagnitude() < 1e-12f) tangent = b.position - a.position;
    sample.tangent = tangent.sqrMagnitude() > 1e-12f ? tangent.normalized() : Vector3::forward();
    const Vector3 up = Vector3::Lerp(a.up, b.up, t);
    Vector3 ortho = Vector3::ProjectOnPlane(up, sample.tangent);
    sample.up = ortho.sqrMagnitude() > 1e-12f ? ortho.normalized() : Vector3::up();
    sample.rotation = Quaternion::LookRotation(sample.tangent, sample.up);
    sample.scale = Vector2::Lerp(a.scale, b.scale, t);
    return sample;
}

CurveSample Spline::GetSampleAtDistance(float distance) const {
    if (curveCount() == 0) {
        CurveSample sample;
        if (!nodes_.empty()) {
            sample.location = nodes_.front().position;
            sample.scale = nodes_.front().scale;
        }
        return sample;
    }
    Rebuild();
    float left = std::max(0.0f, distance);
    for (int curve = 0; curve < curveCount(); ++curve) {
        const auto& table = lengths_[static_cast<size_t>(curve)];
        const bool last = curve == curveCount() - 1;
        // A distance exactly on a joint stays on the earlier curve at its end. The last curve
        // accepts any remainder, which is then cut to its length.
        if (left > table.back() && !last) {
            left -= table.back();
            continue;
        }
        left = std::min(left, table.back());
        const auto upper = std::lower_bound(table.begin(), table.end(), left);
        // A distance of 0 finds entry 0; raising the step to 1 keeps step - 1 a valid index.
        const int step = std::max(1, static_cast<int>(upper - table.begin()));
        const float from = table[static_cast<size_t>(step) - 1];
        const float span = table[static_cast<size_t>(step)] - from;
        // If entries 4 and 5 are 2.0 and 2.5, a remainder of 2.25 gives step 5, fraction 0.5 and
        // parameter 4.5 / 64. Coincident points give a zero span, which must not be divided by.
        const float fraction = span > 0 ? (left - from) / span : 0;
        return SampleAt(curve, (static_cast<float>(step - 1) + fraction) / SamplesPerCurve);
    }
    return SampleAt(curveCount() - 1, 1);
}

void Spline::Describe(TypeBuilder<Spline>& t) {
    t.Base<Component>();
    t.Field("nodes", &Spline::nodes_);
}

} // namespace Engine
