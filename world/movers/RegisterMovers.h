#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the scripted movers: the waypoint mover, the character mover and the jumper.
void RegisterMovers(Engine::TypeRegistry& registry);

} // namespace QuestEngine
