#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the UI widgets (rect transforms, graphics, labels, selectables, scroll views) with the type
/// registry. Called by `RegisterHostTypes()`.
void RegisterUi(TypeRegistry& registry);

} // namespace Engine
