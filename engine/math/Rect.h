#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

/// An axis-aligned 2D rectangle by its minimum corner and size (UI units, y up). The size may be negative
/// while a layout computes it; the accessors then report the corner values as stored, like the engine.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    /// The rectangle spanning [xMin, xMax] x [yMin, yMax].
    [[nodiscard]] static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    [[nodiscard]] static constexpr Rect zero() { return {}; }

    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] constexpr Vector2 min() const { return {xMin(), yMin()}; }
    [[nodiscard]] constexpr Vector2 max() const { return {xMax(), yMax()}; }

    /// Moves one edge and keeps the opposite one where it is.
    constexpr void SetXMin(float value) { width += x - value, x = value; }
    constexpr void SetYMin(float value) { height += y - value, y = value; }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    /// Moves the rectangle, keeping its size.
    constexpr void SetPosition(Vector2 value) { x = value.x, y = value.y; }
    constexpr void SetCenter(Vector2 value) { x = value.x - width * 0.5f, y = value.y - height * 0.5f; }
    /// Resizes about the minimum corner.
    constexpr void SetSize(Vector2 value) { width = value.x, height = value.y; }

    /// True when the point is inside: minimum edges included, maximum edges excluded. A rectangle with a
    /// negative width or height contains nothing.
    [[nodiscard]] constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    /// True when the two rectangles share an area (touching edges do not count).
    [[nodiscard]] constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }

    [[nodiscard]] friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
