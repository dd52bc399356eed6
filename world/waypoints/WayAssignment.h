#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace QuestEngine::WayAssignment {

/// The entity a touching collider stands for: its rigid body's entity, or its own.
[[nodiscard]] Engine::Entity& OwnerOf(Engine::Collider& collider);

/// Hands the points of `holder`'s WaypointsGroup to the NPC agent on `npc`, as a copy that is reversed
/// when the NPC is strictly farther from the first point than from the last (the group's own list is
/// never changed). False when the holder has no group or no points (logged by `trigger`).
bool GiveGroupWay(Engine::Component& trigger, Engine::Transform& holder, Engine::Entity& npc);

/// Logs once per trigger (through `reported`) that it has no ways to give.
void ReportNoWays(Engine::Component& trigger, bool& reported);

} // namespace QuestEngine::WayAssignment
