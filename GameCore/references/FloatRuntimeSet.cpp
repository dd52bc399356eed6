#include "GameCore/references/FloatRuntimeSet.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace GameCore {

void FloatRuntimeSet::PasteValues(const std::string& text) {
    for (std::string_view piece : SplitAtAny(text, separators)) {
        // Not-a-number never equals itself, so it could neither be found nor removed again.
        const std::optional<float> value = ParseWhole<float>(piece);
        if (value && std::isfinite(*value)) Add(*value);
    }
}

} // namespace GameCore
