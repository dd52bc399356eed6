#pragma once

namespace QuestEngine {

/// Registers the meta game's assets and components with the type registry (bases first). Called by
/// `RegisterAllTypes()` after the framework's registration; calling it again is harmless.
void RegisterMetaTypes();

} // namespace QuestEngine
