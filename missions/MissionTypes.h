#pragma once

namespace QuestEngine {

/// Registers the mission flow and the reward data with the type registry (bases first); after the
/// framework's and the damage types. Called by `RegisterAllTypes()`.
void RegisterMissionTypes();

} // namespace QuestEngine
