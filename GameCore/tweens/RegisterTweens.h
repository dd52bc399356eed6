#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the tween components, the pop-up animation, the UI particles and the progress displays.
void RegisterTweens(Engine::TypeRegistry& registry);

} // namespace GameCore
