#pragma once

#include "engine/core/Asset.h"
#include "engine/object/Ref.h"

namespace Engine {
class Entity;
}

namespace Brindle {

class Spawner;

/// The asset at resource path "Brindle" through which code without a scene reference reaches the active
/// spawner. The first spawner to start claims it; assigning `Spawner` replaces it. The link is weak: once
/// that spawner is destroyed the proxy has none (and the next spawner to start claims it), and its
/// operations do nothing.
class SpawnerProxy final : public Engine::Asset {
public:
    /// The active spawner; null when there is none.
    [[nodiscard]] Brindle::Spawner* Spawner() const;
    void SetSpawner(Brindle::Spawner* spawner);

    /// The active spawner's `Spawn()`.
    void Spawn();
    /// The active spawner's `Despawn(clone)`.
    void Despawn(Engine::Entity* clone);

    static void Describe(Engine::TypeBuilder<SpawnerProxy>& t);

private:
    Engine::Ref<Brindle::Spawner> spawner_;
};

} // namespace Brindle
