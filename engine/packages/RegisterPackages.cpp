/*
 * Binds gameplay component classes and two NPC enums to "Engine." string names in whatever
 * registry the caller passes in. It keeps no state of its own and makes one straight pass, enums
 * first and then components. The strings are written separately from the C++ identifiers, so
 * renaming a class leaves its registered name unchanged until the literal here is edited too.
 */
#include "engine/packages/RegisterPackages.h"

#include "engine/packages/AnimalController.h"
#include "engine/packages/AnimalInput.h"
#include "engine/packages/Joystick.h"
#include "engine/packages/NpcAgent.h"
#include "engine/packages/Outline.h"
#include "engine/packages/PostProcessVolume.h"
#include "engine/packages/Spline.h"
#include "engine/packages/TerrainGroup.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

void RegisterPackages(TypeRegistry& registry) {
    // The pairs are listed by hand, so an enumerator added to NpcBehaviour has no registered name
    // until it gets a pair here as well.
    registry.RegisterEnum<NpcBehaviour>("Engine.NpcBehaviour", {{"Passive", NpcBehaviour::Passive},
                                                                {"Cautious", NpcBehaviour::Cautious},
                                                                {"Companion", NpcBehaviour::Companion},
                                                                {"Aggressive", NpcBehaviour::Aggressive},
                                                                {"Pet", NpcBehaviour::Pet},
                                                                {"Waypoints", NpcBehaviour::Waypoints}});
    registry.RegisterEnum<NpcCombatState>("Engine.NpcCombatState", {{"NotActive", NpcCombatState::NotActive},
                                                                    {"Active", NpcCombatState::Active}});
    registry.Register<NpcAgent>("Engine.NpcAgent");
    registry.Register<AnimalController>("Engine.AnimalController");
    registry.Register<Joystick>("Engine.Joystick");
    registry.Register<AnimalInput>("Engine.AnimalInput");
    registry.Register<Outline>("Engine.Outline");
    registry.Register<Spline>("Engine.Spline");
    registry.Register<PostProcessVolume>("Engine.PostProcessVolume");
    registry.Register<TerrainGroup>("Engine.TerrainGroup");
}

} // namespace Engine
