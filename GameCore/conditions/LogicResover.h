#pragma once

#include "GameCore/conditions/ILogicElement.h"
#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

#include <span>

namespace GameCore {

/// Combines yes/no elements into one answer and keeps it until the next resolution.
class LogicResover : public Engine::Asset {
public:
    /// Asks every element, in order and without short-circuit, and stores the combination. A null
    /// element is logged and answers false.
    virtual void Resolve(std::span<ILogicElement* const> elements) = 0;
    /// The answer of the last `Resolve`.
    [[nodiscard]] virtual bool Result() const = 0;

    static void Describe(Engine::TypeBuilder<LogicResover>& t) { t.Base<Engine::Asset>(); }

protected:
    /// The element's answer; false, after logging, for a null element.
    bool Ask(ILogicElement* element) const;
};

} // namespace GameCore
