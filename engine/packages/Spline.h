#pragma once

#include "engine/core/Component.h"
#include "engine/events/Delegate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

/// A node of a spline, in the spline entity's local space. `direction` is the control point that pulls
/// the curve leaving the node (the curve arriving is pulled by its mirror, 2 × position − direction).
struct SplineNode {
    Vector3 position = Vector3::zero();
    Vector3 direction = Vector3::forward();
    Vector3 up = Vector3::up();
    Vector2 scale = Vector2(1, 1);

    static void Describe(TypeBuilder<SplineNode>& t);
};

/// A point on a spline, in the spline entity's local space.
struct CurveSample {
    Vector3 location = Vector3::zero();
    Vector3 tangent = Vector3::forward();         ///< unit direction of travel
    Vector3 up = Vector3::up();                   ///< unit, perpendicular to the tangent
    Quaternion rotation = Quaternion::identity(); ///< looks along the tangent with `up`
    Vector2 scale = Vector2(1, 1);
    int curveIndex = 0;
    float timeInCurve = 0; ///< Bezier parameter 0..1
};

/// A chain of cubic Bezier curves through its nodes (curve i joins node i and i + 1). Distances are arc
/// lengths in local units, measured on a table of `SamplesPerCurve` steps per curve. Every change of
/// the node list raises `onNodeListChanged`; every change of a curve's shape raises `onCurveChanged`
/// with its index.
class Spline final : public Component {
public:
    static constexpr int SamplesPerCurve = 64;

    [[nodiscard]] const std::vector<SplineNode>& nodes() const { return nodes_; }
    void AddNode(const SplineNode& node);
    void InsertNode(int index, const SplineNode& node);
    /// False, and nothing changes, for an index out of range.
    bool RemoveNode(int index);
    /// Replaces node `index` (out of range: false); the curves on both sides change.
    bool SetNode(int index, const SplineNode& node);
    [[nodiscard]] int curveCount() const {
        return nodes_.size() < 2 ? 0 : static_cast<int>(nodes_.size()) - 1;
    }

    /// Total arc length, local units; 0 with fewer than two nodes.
    [[nodiscard]] float length() const;
    /// The sample `distance` along the spline, clamped to [0, length]. With no curve: the single node (or
    /// the origin) facing forward.
    [[nodiscard]] CurveSample GetSampleAtDistance(float distance) const;

    Delegate<void()> onNodeListChanged;
    Delegate<void(int)> onCurveChanged;

    void OnValidate() override { dirty_ = true; }
    static void Describe(TypeBuilder<Spline>& t);

private:
    void Rebuild() const;
    void CurvesChanged(int first, int last);
    [[nodiscard]] Vector3 Point(int curve, float t) const;
    [[nodiscard]] Vector3 Derivative(int curve, float t) const;
    [[nodiscard]] CurveSample SampleAt(int curve, float t) const;

    std::vector<SplineNode> nodes_;
    // Cumulative arc length at each table step of each curve, rebuilt after changes.
    mutable std::vector<std::vector<float>> lengths_;
    mutable bool dirty_ = true;
};

} // namespace Engine
