#pragma once

/// Registers every type of the host and the game with the type registry, so that content can create
/// and wire them. Explicit calls, in the order the modules build on each other; calling it again is
/// harmless.
void RegisterAllTypes();
