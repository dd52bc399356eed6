#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the service enumerations (system language, network reachability) with the type registry. Called
/// by `RegisterHostTypes()`.
void RegisterServices(TypeRegistry& registry);

} // namespace Engine
