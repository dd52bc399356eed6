/*
 * Splits pasted text, logs whether each piece reads as an int, and adds those that do; `Add` skips
 * values already held.
 */
#include "GameCore/references/IntRuntimeSet.h"

#include "engine/log/Log.h"

#include <optional>
#include <string_view>

namespace GameCore {

void IntRuntimeSet::PasteValues(const std::string& text) {
    for (std::string_view piece : SplitAtAny(text, separators)) {
        const std::optional<int> value = ParseWhole<int>(piece);
        Engine::Log::Info(std::string(piece) + " : " + (value ? "True" : "False"), this);
        if (value) Add(*value);
    }
}

} // namespace GameCore
