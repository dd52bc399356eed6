#pragma once

namespace Engine {

/// Registers the host's own types (entities, transforms, assets...) with the type registry.
/// Called by `RegisterAllTypes()`; calling it again is harmless.
void RegisterEngineTypes();

} // namespace Engine
