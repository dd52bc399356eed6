#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

/// An axis-aligned box by its centre and half-size (extents). All tests include the faces.
struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size on each axis

    constexpr Bounds() = default;
    /// The box centred at `center` with the full edge lengths `size`.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    [[nodiscard]] constexpr Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
    /// Makes the box span [min, max].
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    /// True when the point lies inside or on the box.
    [[nodiscard]] constexpr bool Contains(Vector3 point) const;
    /// Grows the box just enough to hold the point.
    constexpr void Encapsulate(Vector3 point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    /// Grows the box just enough to hold the other box.
    constexpr void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    /// Adds `amount` to the size on every axis (half of it on each side).
    constexpr void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }
    /// True when the boxes overlap or touch.
    [[nodiscard]] constexpr bool Intersects(const Bounds& other) const;
    /// The point of the box nearest to `point` (the point itself when inside).
    [[nodiscard]] constexpr Vector3 ClosestPoint(Vector3 point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    /// The squared distance from the point to the box; 0 inside.
    [[nodiscard]] constexpr float SqrDistance(Vector3 point) const {
        return (ClosestPoint(point) - point).sqrMagnitude();
    }

    [[nodiscard]] friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

constexpr bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

constexpr bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

} // namespace Engine
