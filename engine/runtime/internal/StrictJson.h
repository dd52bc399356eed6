#pragma once

#include "engine/runtime/internal/ContentJson.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Values nest at most this deep in a content file; deeper text is refused before anything walks it.
inline constexpr size_t kMaxJsonDepth = 4096;

/// One problem of a JSON text: the JSON path of the value ("$" when the text itself is broken) and what
/// is wrong.
struct JsonProblem {
    std::string path;
    std::string message;
};

/// Parses `text` into `out` more strictly than the JSON grammar: a number outside the range of a
/// double, values nested deeper than kMaxJsonDepth and an object naming a member twice are refused.
/// Returns false and fills `problems` on any of them; every repeated member is reported, while parsing
/// stops at the first syntax, range or depth problem. Never throws.
bool ParseStrictJson(std::string_view text, ContentJson& out, std::vector<JsonProblem>& problems);

} // namespace Engine
