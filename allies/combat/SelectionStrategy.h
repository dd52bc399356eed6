#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace QuestEngine {

/// Chooses one target among candidates. The candidate list lives on the asset, so every user of the
/// same asset shares it.
class SelectionStrategy : public Engine::Asset {
public:
    /// Adds a candidate unless it is already listed.
    void AddTarget(Engine::Transform* target);
    /// Removes the candidate.
    void RemoveTarget(Engine::Transform* target);
    [[nodiscard]] bool Contains(const Engine::Transform* target) const;
    void Clear() { _targets.clear(); }
    /// The chosen candidate among those that still exist; null when there is none.
    [[nodiscard]] virtual Engine::Transform* Target() = 0;

    std::vector<Engine::Ref<Engine::Transform>> _targets;

    static void Describe(Engine::TypeBuilder<SelectionStrategy>& t);

protected:
    /// Drops candidates that no longer exist and returns the rest, in insertion order.
    std::vector<Engine::Transform*> LiveTargets();
};

} // namespace QuestEngine
