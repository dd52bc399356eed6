#pragma once

namespace Brindle {

/// Registers every content type of the spawning package. Called by `RegisterAllTypes()` after the
/// core data framework; calling it again is harmless.
void RegisterSpawningTypes();

} // namespace Brindle
