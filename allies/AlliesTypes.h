#pragma once

namespace QuestEngine {

/// Registers the allies' assets and components with the type registry (bases first). Called by
/// `RegisterAllTypes()` after the framework's and the damage system's registration.
void RegisterAlliesTypes();

} // namespace QuestEngine
