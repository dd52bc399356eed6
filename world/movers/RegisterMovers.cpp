/*
 * Puts the three mover components into the type registry under fixed, namespace-qualified string
 * names, so renaming a class leaves its registered name unchanged.
 */
#include "world/movers/RegisterMovers.h"

#include "engine/reflect/TypeRegistry.h"
#include "world/movers/CharacterJumper.h"
#include "world/movers/CharacterMover.h"
#include "world/movers/WaypointMover.h"

namespace QuestEngine {

void RegisterMovers(Engine::TypeRegistry& registry) {
    registry.Register<WaypointMover>("QuestEngine.WaypointMover");
    registry.Register<CharacterMover>("QuestEngine.CharacterMover");
    registry.Register<CharacterJumper>("QuestEngine.CharacterJumper");
}

} // namespace QuestEngine
