#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/packages/FingerFilter.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// An on-screen joystick: a drag that begins on its entity moves the stick; the axis is the offset from
/// where the drag began over `radius` screen pixels, clamped to length 1, and zero inside `deadZone`.
/// Only pointers admitted by `fingerFilter` move it (with `singleFinger`, the first one held). It
/// springs back to zero when the drag ends or the component is disabled. `screenDelta` sums the
/// admitted drag moves since the end of the last frame, for drag gestures such as camera turning.
class Joystick final : public Component,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    [[nodiscard]] Vector2 axis() const { return axis_; }
    [[nodiscard]] float horizontal() const { return axis_.x; }
    [[nodiscard]] float vertical() const { return axis_.y; }
    [[nodiscard]] bool isHeld() const { return finger_ >= 0; }
    /// Screen pixels dragged by admitted pointers since the last frame ended.
    [[nodiscard]] Vector2 screenDelta() const { return screenDelta_; }

    [[nodiscard]] float radius() const { return radius_; }
    /// Screen pixels for full deflection, > 0.
    void SetRadius(float radius);
    [[nodiscard]] float deadZone() const { return deadZone_; }
    void SetDeadZone(float deadZone) { deadZone_ = deadZone; }
    [[nodiscard]] FingerFilter& fingerFilter() { return fingerFilter_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    static void Describe(TypeBuilder<Joystick>& t);

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    [[nodiscard]] bool Counts(int finger) const;

    float radius_ = 100;    // screen pixels
    float deadZone_ = 0.1f; // fraction of the radius
    FingerFilter fingerFilter_;
    Vector2 start_;
    Vector2 axis_;
    Vector2 screenDelta_;
    int finger_ = -1; // the held pointer, -1 none
};

} // namespace Engine
