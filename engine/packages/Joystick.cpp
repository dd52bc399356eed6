/*
 * Turns pointer drag events into a stick axis and a per-frame drag sum. finger_ ties the begin,
 * drag and end events of one gesture together, and the axis follows that pointer alone.
 */
#include "engine/packages/Joystick.h"

#include "engine/log/Log.h"

namespace Engine {

void Joystick::SetRadius(float radius) {
    // Written as a negation so that NaN is refused too; OnDrag divides by the radius.
    if (!(radius > 0)) {
        Log::Error("Joystick.SetRadius: the radius must be above 0; it stays " + std::to_string(radius_) +
                       ".",
                   this);
        return;
    }
    radius_ = radius;
}

bool Joystick::Counts(int finger) const {
    if (!isActiveAndEnabled() || !fingerFilter_.Admits(finger)) return false;
    return !fingerFilter_.singleFinger || finger_ < 0 || finger_ == finger;
}

void Joystick::OnBeginDrag(PointerEventData& data) {
    if (!Counts(data.button)) return;
    if (finger_ < 0) {
        finger_ = data.button;
        start_ = data.position;
        axis_ = Vector2();
    }
}

void Joystick::OnDrag(PointerEventData& data) {
    if (finger_ < 0 || !Counts(data.button)) return;
    // Summed before the held-pointer test: with singleFinger off, a second finger adds to the drag
    // sum without moving the axis.
    screenDelta_ = screenDelta_ + data.delta;
    if (data.button != finger_) return;
    Vector2 offset = (data.position - start_) / radius_;
    // With radius 100, a drag of 150 pixels gives 1.5 and is cut to 1; one of 5 pixels gives 0.05,
    // which a dead zone of 0.1 turns into zero.
    if (offset.magnitude() > 1) offset = offset.normalized();
    axis_ = offset.magnitude() < deadZone_ ? Vector2() : offset;
}

void Joystick::OnEndDrag(PointerEventData& data) {
    if (data.button != finger_) return;
    finger_ = -1;
    axis_ = Vector2();
}

void Joystick::OnDisable() {
    finger_ = -1;
    axis_ = Vector2();
    screenDelta_ = Vector2();
}

void Joystick::LateUpdate() {
    screenDelta_ = Vector2();
}

void Joystick::Describe(TypeBuilder<Joystick>& t) {
    t.Base<Component>();
    t.Field("radius", &Joystick::radius_);
    t.Field("deadZone", &Joystick::deadZone_);
    t.Field("fingerFilter", &Joystick::fingerFilter_);
}

} // namespace Engine
