#pragma once

namespace Engine {
class Entity;
}

namespace Brindle {

/// What the pool calls on a clone as it hands it out and takes it back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// The clone was just handed out (positioned, about to be activated).
    virtual void OnSpawn() = 0;
    /// The clone was just taken back (about to be deactivated).
    virtual void OnDespawn() = 0;
    /// The entity the poolable belongs to.
    [[nodiscard]] virtual Engine::Entity& entity() const = 0;
};

} // namespace Brindle
