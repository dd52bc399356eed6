/*
 * Binds the shared runtime set to NPC agent pointers and gives it the two events that the base's
 * `Add` and removals raise through virtual accessors.
 */
#pragma once

#include "GameCore/events/GameEventAgent.h"
#include "GameCore/references/ObjectRuntimeSet.h"
#include "engine/packages/NpcAgent.h"

namespace QuestEngine {

/// A set of NPC agents.
class AgentRuntimeSet : public GameCore::ObjectRuntimeSet<Engine::NpcAgent> {
public:
    SceneEventAgent& OnAddComplete() override { return onAddComplete; }
    SceneEventAgent& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventAgent onAddComplete;
    SceneEventAgent onRemoveComplete;
    // `DescribeSet` looks up both event fields by name.
    static void Describe(Engine::TypeBuilder<AgentRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "NpcAgent"; }
};

} // namespace QuestEngine
