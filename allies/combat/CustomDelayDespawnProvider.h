#pragma once

#include "allies/combat/IDespawnDelayProvider.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// An authored despawn delay for the animal it sits on.
class CustomDelayDespawnProvider : public Engine::Component, public IDespawnDelayProvider {
public:
    [[nodiscard]] float Delay() const override { return _delay; }

    float _delay = 0; ///< seconds

    static void Describe(Engine::TypeBuilder<CustomDelayDespawnProvider>& t) {
        t.Base<Engine::Component>();
        ENGINE_FIELD(t, _delay);
    }
};

} // namespace QuestEngine
