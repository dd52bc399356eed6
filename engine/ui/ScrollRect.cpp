/*
 * Moves the content by the drag deltas and lets it glide on after release. Drag events move it at
 * once and add up their deltas; LateUpdate turns that sum into a velocity while dragging, and
 * afterwards decays the velocity and applies it. Both paths go through MoveContent, which drops
 * the locked axes and raises the change event.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Engine {

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* moved = content();
    if (!moved) return;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    // No event is raised when the locked axes leave nothing to move.
    if (delta.x == 0 && delta.y == 0) return;
    moved->SetAnchoredPosition(moved->anchoredPosition() + delta);
    onValueChanged.Invoke(moved->anchoredPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = Vector2::zero();
    dragThisFrame_ = Vector2::zero();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_) return;
    MoveContent(data.delta);
    dragThisFrame_ = dragThisFrame_ + data.delta;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (!inertia_) velocity_ = Vector2::zero();
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // Guards the division by dt below; the summed drag is kept for the next frame.
    if (dt <= 0) return;
    if (dragging_) {
        // The release velocity is the drag speed of the last frames, smoothed as a flick feels.
        const Vector2 frameVelocity = dragThisFrame_ * (1.0f / dt);
        // Goes halfway to the new speed: 10 units in 0.02 s is 500 per second, so velocity rises
        // from 0 to 250, and a frame held still halves it to 125.
        velocity_ = velocity_ + (frameVelocity - velocity_) * 0.5f;
        dragThisFrame_ = Vector2::zero();
        return;
    }
    if (!inertia_ || (velocity_.x == 0 && velocity_.y == 0)) return;
    // The power of dt makes the decay independent of frame rate: two frames of 0.5 s leave the
    // same fraction as one of 1 s.
    velocity_ = velocity_ * std::pow(decelerationRate_, dt);
    // Decay alone only approaches zero, so slow movement is cut off here to let the content come
    // to rest.
    if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) velocity_ = Vector2::zero();
    MoveContent(velocity_ * dt);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Base<Component>();
    t.Field("content", &ScrollRect::content_);
    t.Field("viewport", &ScrollRect::viewport_);
    t.Field("horizontal", &ScrollRect::horizontal_);
    t.Field("vertical", &ScrollRect::vertical_);
    t.Field("inertia", &ScrollRect::inertia_);
    t.Field("decelerationRate", &ScrollRect::decelerationRate_);
    ENGINE_FIELD(t, onValueChanged);
    t.Property("horizontal", &ScrollRect::SetHorizontal);
    t.Property("vertical", &ScrollRect::SetVertical);
    t.Operation("StopMovement", &ScrollRect::StopMovement);
}

} // namespace Engine
