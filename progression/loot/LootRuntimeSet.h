/*
 * Specialises the generic object set for loot, giving the base its typed events and element name
 * through overrides.
 */
#pragma once

#include "GameCore/references/ObjectRuntimeSet.h"
#include "progression/loot/Loot.h"
#include "progression/loot/SceneEventLoot.h"

namespace QuestEngine {

/// A set of loot kinds.
class LootRuntimeSet : public GameCore::ObjectRuntimeSet<Loot> {
public:
    // Returned by reference, so the base and anything wired to the field share one event object.
    SceneEventLoot& OnAddComplete() override { return onAddComplete; }
    SceneEventLoot& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventLoot onAddComplete;
    SceneEventLoot onRemoveComplete;
    static void Describe(Engine::TypeBuilder<LootRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "Loot"; }
};

} // namespace QuestEngine
