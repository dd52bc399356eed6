#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the experience controller, its displays, the level-based template selector and the
/// level-up analytics with the type registry.
void RegisterExperience(Engine::TypeRegistry& registry);

} // namespace QuestEngine
