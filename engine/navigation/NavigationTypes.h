#pragma once

namespace Engine {

/// Registers the navigation types ("Engine.NavMeshAgent"). Called by `RegisterAllTypes()` after the
/// physics types; calling it again is harmless.
void RegisterNavigationTypes();

} // namespace Engine
