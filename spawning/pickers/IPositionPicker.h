#pragma once

#include "engine/math/Vector3.h"

#include <optional>

namespace Brindle {

/// Chooses where a spawner places an entity and tells when a spawned one has left the area.
class IPositionPicker {
public:
    virtual ~IPositionPicker() = default;
    /// A position for a new entity around `targetPosition`; none when no position could be found.
    [[nodiscard]] virtual std::optional<Engine::Vector3>
    GetPositionFrom(const Engine::Vector3& targetPosition) = 0;
    /// Whether an entity at `position` is outside the area and should be replaced.
    [[nodiscard]] virtual bool NeedDespawnFrom(const Engine::Vector3& position) = 0;
};

} // namespace Brindle
