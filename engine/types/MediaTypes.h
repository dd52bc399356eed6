#pragma once

namespace Engine {

/// Registers the tween, UI and media types (eases, widgets, audio, animators, render objects) with the
/// type registry. Called by `RegisterAllTypes()` after RegisterEngineTypes; calling it again is harmless.
void RegisterMediaTypes();

} // namespace Engine
