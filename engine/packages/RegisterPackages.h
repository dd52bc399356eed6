#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the gameplay packages (NPC agents, animal controller and input, joystick, outline, splines,
/// post-processing, terrain groups) with the type registry. Called by `RegisterHostTypes()`.
void RegisterPackages(TypeRegistry& registry);

} // namespace Engine
