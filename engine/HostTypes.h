#pragma once

namespace Engine {

/// Registers every type of the host with the type registry, area by area in the order they build on
/// each other. The program's `RegisterAllTypes()` calls it before the game's modules; calling it again
/// is harmless.
void RegisterHostTypes();

} // namespace Engine
