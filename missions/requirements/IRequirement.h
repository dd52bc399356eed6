#pragma once

namespace QuestEngine {

/// A condition that gates a mission; read only through `isSatisfied`.
class IRequirement {
public:
    virtual ~IRequirement() = default;
    /// Whether the condition holds right now.
    [[nodiscard]] virtual bool isSatisfied() = 0;
};

} // namespace QuestEngine
