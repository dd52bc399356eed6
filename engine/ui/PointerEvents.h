#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class Entity;

/// One pointer event: where it happened (screen pixels), the move since the last event of the drag,
/// and which button (0 left, 1 right, 2 middle).
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    int button = 0;
};

/// Implemented by components that react to pointer events. Every live handler on the target
/// entity receives the event, in component order.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// Delivers pointer events, by entity or by screen point.
///
/// By entity: to every live handler of that kind on the entity; returns how many received it.
/// By point: the hit is the last entity in hierarchy order (depth-first pre-order, which is drawing
/// order, so the topmost) that is active, has a rect transform containing the point and a live
/// graphic that is a raycast target, and no canvas group above it that blocks raycasts; the event then
/// goes to the nearest entity from the hit up through its parents that has a handler of that kind.
namespace PointerEvents {
int Click(Entity& target, PointerEventData data = {});
int BeginDrag(Entity& target, PointerEventData data = {});
int Drag(Entity& target, PointerEventData data);
int EndDrag(Entity& target, PointerEventData data = {});

/// The entity a pointer at `point` hits, or null.
[[nodiscard]] Entity* Raycast(const Vector2& point);
/// A click at `point`; returns the entity that handled it, or null.
Entity* ClickAt(const Vector2& point, int button = 0);
/// A whole drag from `from` to `to` in `steps` drag events (begin at `from`, end at `to`), sent to
/// the handlers found at `from`; returns the entity that received the begin, or null.
Entity* DragAt(const Vector2& from, const Vector2& to, int steps = 1);
} // namespace PointerEvents

} // namespace Engine
