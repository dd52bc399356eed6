#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the media types (textures, sprites, audio, animators, cameras, lights, materials, renderers,
/// particles) with the type registry. Called by `RegisterHostTypes()`.
void RegisterMedia(TypeRegistry& registry);

} // namespace Engine
