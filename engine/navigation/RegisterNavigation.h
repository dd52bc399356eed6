#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the navigation types (agents, path status) with the type registry. Called by
/// `RegisterHostTypes()`.
void RegisterNavigation(TypeRegistry& registry);

} // namespace Engine
