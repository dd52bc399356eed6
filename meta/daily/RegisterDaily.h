#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace QuestEngine {

/// Registers the daily reward calendar: its records, collection, panel and slots.
void RegisterDaily(Engine::TypeRegistry& registry);

} // namespace QuestEngine
