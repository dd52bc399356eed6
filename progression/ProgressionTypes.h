#pragma once

namespace QuestEngine {

/// Registers the progression assets and components with the type registry (bases first). Called by
/// `RegisterAllTypes()` after the missions' registration; calling it again is harmless.
void RegisterProgressionTypes();

} // namespace QuestEngine
