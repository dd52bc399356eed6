#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/runtime/internal/JsonLoadContext.h"

#include <nlohmann/json.hpp>
#include <typeindex>
#include <vector>

// The content form of a scene event's authored calls.
namespace Engine::detail {

/// Reads the authored calls of a scene event whose arguments have the given types.
void LoadPersistentCalls(const ContentJson& json, const std::vector<std::type_index>& eventArguments,
                         std::vector<PersistentCall>& calls, JsonLoadContext& context);
nlohmann::json DumpPersistentCalls(const std::vector<PersistentCall>& calls);

} // namespace Engine::detail
