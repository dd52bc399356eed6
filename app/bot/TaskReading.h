#pragma once

#include <string>
#include <string_view>

namespace App {

/// What the mission box's line asks of the player, as a person reads it.
enum class Ask { Collect, Kill, Fill, Upgrade, Tame, Child, Trade, Other };

/// A task line read: what to do and what it names.
struct TaskReading {
    Ask ask = Ask::Other;
    /// What to look for, in lower case and singular: "apple", "wolf", "hunger"; empty when it names nothing.
    std::string word;
};

/// Reads a task line: "Collect apples 1/3" is {Collect, "apple"}, "Fill  Hunger 0/20" {Fill, "hunger"},
/// "Update Hunger Level" {Upgrade, "hunger"}, "Trade apples" {Trade, "apple"}; a line it cannot tell
/// ("Go to the farm") is Other, which a player answers by following the arrow.
[[nodiscard]] TaskReading ReadTask(std::string_view text);

/// The short name of an ask, for the progress line ("collect", ...; "go" for Other).
[[nodiscard]] const char* AskName(Ask ask);

} // namespace App
