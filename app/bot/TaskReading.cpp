/*
 * Works out from the wording of a task line what it asks for. ReadTask strips the tags, lowers the
 * case, lets ObjectWord pick the word that is named, then tries its keyword tests from top to
 * bottom until one matches. AskName turns the result into a label.
 */
#include "app/bot/TaskReading.h"

#include "app/bot/BotView.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace App {

namespace {

/// The word before the count ("collect scared hares 1/3" -> "hare"), or the second word of a line
/// without a count ("trade apples" -> "apple"), without a plural s.
std::string ObjectWord(const std::string& lower) {
    std::istringstream in(lower);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    std::string word;
    // Starts at the second word so that there is a word before the count: "fill hunger 0/20" stops
    // at "0/20" and takes "hunger".
    for (size_t i = 1; i < words.size() && word.empty(); ++i)
        if (words[i].find('/') != std::string::npos && std::isdigit(static_cast<unsigned char>(words[i][0])))
            word = words[i - 1];
    if (word.empty() && words.size() > 1) word = words[1];
    // Words of up to three letters keep their s, so "gas" stays whole.
    if (word.size() > 3 && word.back() == 's') word.pop_back();
    return word;
}

} // namespace

TaskReading ReadTask(std::string_view text) {
    const std::string lower = Lower(StripTags(text));
    auto has = [&](const char* word) { return lower.find(word) != std::string::npos; };
    auto starts = [&](const char* word) { return lower.rfind(word, 0) == 0; };
    const std::string word = ObjectWord(lower);
    // The tests overlap, so their order matters: a line with both "upgrade" and "child" is an
    // Upgrade.
    if (starts("collect") || starts("scare")) return {Ask::Collect, word};
    if (starts("kill")) return {Ask::Kill, word};
    if (starts("fill")) return {Ask::Fill, word};
    if (has("upgrade") || (starts("update") && has("level"))) return {Ask::Upgrade, word};
    if (has("child")) return {Ask::Child, {}};
    if (has("tame") || has("partner")) return {Ask::Tame, {}};
    if (has("trade") || has("sell")) return {Ask::Trade, word};
    return {};
}

const char* AskName(Ask ask) {
    switch (ask) {
    case Ask::Collect:
        return "collect";
    case Ask::Kill:
        return "kill";
    case Ask::Fill:
        return "fill";
    case Ask::Upgrade:
        return "upgrade";
    case Ask::Tame:
        return "tame";
    case Ask::Child:
        return "child";
    case Ask::Trade:
        return "trade";
    // Leaves the switch to share the "go" below.
    case Ask::Other:
        break;
    }
    return "go";
}

} // namespace App
