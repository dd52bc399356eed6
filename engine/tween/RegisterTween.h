#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the tween enumerations (eases, loop types) with the type registry. Called by
/// `RegisterHostTypes()`.
void RegisterTween(TypeRegistry& registry);

} // namespace Engine
