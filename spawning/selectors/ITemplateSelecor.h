#pragma once

namespace Engine {
class Entity;
}

namespace Brindle {

/// Chooses the template a spawner spawns next.
class ITemplateSelecor {
public:
    virtual ~ITemplateSelecor() = default;
    /// The next template; null when there is none to give.
    [[nodiscard]] virtual Engine::Entity* Get() = 0;
};

} // namespace Brindle
