#pragma once

namespace WaypointsSystemTool {

/// Registers the way painter's components and assets with the type registry. Called by
/// `RegisterAllTypes()` after GameCore's registration; calling it again is harmless.
void RegisterWaypointsToolTypes();

} // namespace WaypointsSystemTool
