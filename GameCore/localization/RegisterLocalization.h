#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the localization manager and the localized label.
void RegisterLocalization(Engine::TypeRegistry& registry);

} // namespace GameCore
