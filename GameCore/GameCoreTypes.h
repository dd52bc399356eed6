#pragma once

namespace GameCore {

/// Registers the framework's assets, components and records with the type registry (bases first).
/// Called by `RegisterAllTypes()`; calling it again is harmless.
void RegisterGameCoreTypes();

} // namespace GameCore
