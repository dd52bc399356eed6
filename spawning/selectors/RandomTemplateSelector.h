#pragma once

#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "spawning/selectors/ITemplateSelecor.h"
#include "spawning/utilities/RandomStack.h"

#include <vector>

namespace Brindle {

/// Draws templates from a random stack: each once per cycle, never the same twice in a row. The default
/// selector of a spawner without one of its own.
class RandomTemplateSelector final : public ITemplateSelecor {
public:
    explicit RandomTemplateSelector(std::vector<Engine::Ref<Engine::Entity>> templates)
        : _randomStack(std::move(templates)) {}

    /// The next draw; null for an empty list (or a template that is gone).
    [[nodiscard]] Engine::Entity* Get() override {
        const auto drawn = _randomStack.Get();
        return drawn ? drawn->get() : nullptr;
    }

    Utilities::RandomStack<Engine::Ref<Engine::Entity>> _randomStack;
};

} // namespace Brindle
