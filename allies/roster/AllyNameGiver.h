#pragma once

#include <array>
#include <string>

namespace QuestEngine {

/// The given names of new allies. Two names are listed twice ("Alex", "Charlie"), which doubles their
/// chance.
class AllyNameGiver {
public:
    static const std::array<const char*, 161> names;

    /// A name drawn uniformly from `names` with the global random generator.
    [[nodiscard]] static std::string GetName();
};

} // namespace QuestEngine
