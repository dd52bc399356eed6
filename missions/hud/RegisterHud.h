#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the task HUD box, the tutorial and the distance watchers.
void RegisterHud(Engine::TypeRegistry& registry);

} // namespace QuestEngine
