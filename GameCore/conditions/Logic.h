#pragma once

namespace GameCore {

/// How two yes/no answers combine, with the authored numeric values.
enum class Logic {
    And = 0,
    OR = 1,
};

} // namespace GameCore
