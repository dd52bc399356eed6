#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/PointerEvents.h"

namespace QuestEngine {

/// Turns the previewed animal about its own up axis while the player drags over the shop's view.
class SkinCamerarotationView : public Engine::Component, public Engine::IDragHandler {
public:
    /// Rotates `_target` by the horizontal drag delta (pixels) times `_speed` degrees.
    void OnDrag(Engine::PointerEventData& data) override;

    Engine::Ref<Engine::Transform> _target;
    float _speed = 10; ///< degrees per pixel of horizontal drag

    static void Describe(Engine::TypeBuilder<SkinCamerarotationView>& t);
};

} // namespace QuestEngine
