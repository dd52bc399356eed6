#pragma once

#include "engine/runtime/internal/JsonArena.h"
#include "engine/runtime/internal/JsonMembers.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Text of a content document, in its arena like the rest of it.
using ContentString = std::basic_string<char, std::char_traits<char>, JsonArenaAllocator<char>>;

/// A parsed content file. All of it (containers, member names and text) lives in the JsonArena that was
/// current while it was made, so the document must not outlive that arena, nor be changed while an arena
/// nested in that one is current; the arena may drop it whole without a walk over its values. An object's
/// members are one array in name order (see JsonMembers), walked in the order a tree map would give.
using ContentJson = nlohmann::basic_json<JsonMembers, std::vector, ContentString, bool, std::int64_t,
                                         std::uint64_t, double, JsonArenaAllocator>;

/// Text of a document as an ordinary string, for messages and for values kept after the load.
inline std::string CopyText(std::string_view text) {
    return std::string(text);
}

/// The compact JSON text of a value, as messages quote it.
inline std::string DumpText(const ContentJson& json) {
    return CopyText(json.dump());
}

} // namespace Engine
