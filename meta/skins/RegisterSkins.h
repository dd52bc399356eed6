#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace QuestEngine {

/// Registers the skins, their collections, events and the skin shop's components.
void RegisterSkins(Engine::TypeRegistry& registry);

} // namespace QuestEngine
