#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the ad listeners and the ads test component with the type registry.
void RegisterAds(Engine::TypeRegistry& registry);

} // namespace QuestEngine
