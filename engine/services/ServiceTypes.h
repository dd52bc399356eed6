#pragma once

namespace Engine {

/// Registers the services' enumerations that content names (system language, network reachability).
void RegisterServiceTypes();

} // namespace Engine
