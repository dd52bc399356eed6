#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the physics types (colliders, rigid bodies, terrains) with the type registry. Called by
/// `RegisterHostTypes()`.
void RegisterPhysics(TypeRegistry& registry);

} // namespace Engine
