#pragma once

#include <optional>
#include <string>

namespace QuestEngine {

/// One partner or child of the roster. A new record has no name until one is assigned; stored, a
/// record without a name is `{"Name":null}`.
struct AnimalData {
    std::optional<std::string> Name;
};

} // namespace QuestEngine
