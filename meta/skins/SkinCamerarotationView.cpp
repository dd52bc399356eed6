/*
 * Turns a target around its vertical axis as the pointer is dragged sideways.
 */
#include "meta/skins/SkinCamerarotationView.h"

#include "engine/math/Vector3.h"

namespace QuestEngine {

void SkinCamerarotationView::OnDrag(Engine::PointerEventData& data) {
    Engine::Transform* target = _target.get();
    if (!target) return;
    // A horizontal move of 10 at speed 0.5 gives an angle of 5; vertical movement is ignored.
    target->Rotate(Engine::Vector3(0, 1, 0), data.delta.x * _speed);
}

void SkinCamerarotationView::Describe(Engine::TypeBuilder<SkinCamerarotationView>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _target);
    ENGINE_FIELD(t, _speed);
}

} // namespace QuestEngine
