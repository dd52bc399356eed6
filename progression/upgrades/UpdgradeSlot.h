#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// One level pip of an upgrade pad: filled while its `_fill` entity is active.
class UpdgradeSlot : public Engine::Component {
public:
    [[nodiscard]] bool Active() const {
        const Engine::Entity* fill = _fill.get();
        return fill && fill->activeSelf();
    }
    void SetActive(bool active) {
        if (Engine::Entity* fill = _fill.get()) fill->SetActive(active);
    }

    Engine::Ref<Engine::Entity> _fill;

    static void Describe(Engine::TypeBuilder<UpdgradeSlot>& t) {
        t.Base<Engine::Component>();
        ENGINE_FIELD(t, _fill);
        t.Property("Active", &UpdgradeSlot::SetActive);
    }
};

} // namespace QuestEngine
