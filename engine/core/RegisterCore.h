#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the entity model (objects, entities, components, transforms, assets, text assets) with the type
/// registry. Called by `RegisterHostTypes()`.
void RegisterCore(TypeRegistry& registry);

} // namespace Engine
