#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// A scroll view: dragging moves `content` inside `viewport` along the allowed axes. With inertia the
/// content keeps moving after the drag at the release velocity, which decays by `decelerationRate`
/// per second. Velocity is canvas units per second of unscaled time.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    SceneEvent<Vector2> onValueChanged; ///< the content's anchored position after each move

    [[nodiscard]] RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }
    [[nodiscard]] RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }
    [[nodiscard]] bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    [[nodiscard]] bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    [[nodiscard]] bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    [[nodiscard]] float decelerationRate() const { return decelerationRate_; }
    [[nodiscard]] const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    [[nodiscard]] bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    static void Describe(TypeBuilder<ScrollRect>& t);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void MoveContent(Vector2 delta);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f; // fraction of the velocity left after one second
    Vector2 velocity_;
    Vector2 dragThisFrame_;
    bool dragging_ = false;
};

} // namespace Engine
