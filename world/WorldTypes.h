#pragma once

namespace QuestEngine {

/// Registers the world's components (the way network and the movers) with the type registry. Called
/// by `RegisterAllTypes()` after the waypoint tool's registration; calling it again is harmless.
void RegisterWorldTypes();

} // namespace QuestEngine
