#pragma once

namespace GameCore {

/// One yes/no input of a logic resolver.
class ILogicElement {
public:
    virtual ~ILogicElement() = default;
    /// The element's current answer.
    [[nodiscard]] virtual bool Value() = 0;
};

} // namespace GameCore
