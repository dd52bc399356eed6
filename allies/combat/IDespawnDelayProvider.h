#pragma once

/// Tells how long a dead animal stays before it is removed.
class IDespawnDelayProvider {
public:
    virtual ~IDespawnDelayProvider() = default;
    /// Seconds.
    [[nodiscard]] virtual float Delay() const = 0;
};
