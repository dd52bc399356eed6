#pragma once

#include "engine/core/Component.h"
#include "engine/events/SceneEvent.h"
#include "spawning/pool/IPoolable.h"

namespace Brindle {

/// The default poolable: raises `_onSpawn` when created and on every `OnSpawn`, `_onDespawn` on every
/// `OnDespawn` and whenever it stops being live. So a new clone raises its spawn event twice (creation,
/// then the pool's `OnSpawn`), a reused one once, and a despawned clone its despawn event twice (the
/// pool's `OnDespawn`, then the deactivation).
class Poolable : public Engine::Component, public IPoolable {
public:
    Engine::SceneEvent<> _onDespawn;
    Engine::SceneEvent<> _onSpawn;

    void OnSpawn() override;
    void OnDespawn() override;
    [[nodiscard]] Engine::Entity& entity() const override { return Component::entity(); }

    static void Describe(Engine::TypeBuilder<Poolable>& t);

protected:
    void Awake() override;
    void OnDisable() override;
};

} // namespace Brindle
