#pragma once

namespace DamageSystem {

/// Registers the damage events and listeners with the type registry; after the framework's types.
void RegisterDamageTypes();

} // namespace DamageSystem
