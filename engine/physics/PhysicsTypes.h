#pragma once

namespace Engine {

/// Registers the physics, terrain and navigation types ("Engine.Rigidbody", "Engine.SphereCollider",
/// "Engine.Terrain", "Engine.NavMeshAgent", ...). Called by `RegisterAllTypes()`; calling it again is
/// harmless.
void RegisterPhysicsTypes();

} // namespace Engine
