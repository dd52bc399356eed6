#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// Marks a pick-up that a `LootMagnit` may pull; only pulled while `UseMagnite` holds.
class MaginitableObject : public Engine::Component {
public:
    [[nodiscard]] bool UseMagnite() const { return _useMagnite; }
    void SetUseMagnite(bool use) { _useMagnite = use; }

    bool _useMagnite = false;

    static void Describe(Engine::TypeBuilder<MaginitableObject>& t) {
        t.Base<Engine::Component>();
        ENGINE_FIELD(t, _useMagnite);
        t.Property("UseMagnite", &MaginitableObject::SetUseMagnite);
    }
};

} // namespace QuestEngine
