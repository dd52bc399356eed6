#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Sample {

/// Registers the sample world's own components.
void RegisterSample(Engine::TypeRegistry& registry);

} // namespace Sample
