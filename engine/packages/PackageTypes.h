#pragma once

namespace Engine {

/// Registers the gameplay package types ("Engine.NpcAgent", "Engine.AnimalController",
/// "Engine.AnimalInput", "Engine.Joystick", "Engine.Outline", "Engine.Spline",
/// "Engine.PostProcessVolume", "Engine.TerrainGroup", enums "Engine.NpcBehaviour" and
/// "Engine.NpcCombatState"). Called by `RegisterAllTypes()` after the navigation types; calling it
/// again is harmless.
void RegisterPackageTypes();

} // namespace Engine
