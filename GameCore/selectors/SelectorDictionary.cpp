/*
 * Writes the error messages for keys that SelectorDictionary turns down while building, setting or
 * adding. The functions only log; the dictionary has already left the entry out when they run. A
 * null owner gives an empty name in the message.
 */
#include "GameCore/selectors/SelectorDictionary.h"

#include "engine/object/Object.h"

namespace GameCore::detail {

void ReportDuplicateSelectorKey(const Engine::Object* owner, std::size_t index) {
    // The index counts from 0 in the authored list: keys a, b, a report entry 2.
    Engine::Log::Error(
        Engine::Format("Selector {0}: entry {1} repeats an earlier key and is ignored; give each "
                       "entry its own key",
                       owner ? owner->name() : std::string(), index),
        owner);
}

void ReportExistingSelectorKey(const Engine::Object* owner) {
    Engine::Log::Error(
        Engine::Format("Selector {0}: Add of a key that is already present is ignored; use the "
                       "indexer to replace a value",
                       owner ? owner->name() : std::string()),
        owner);
}

void ReportUnorderedSelectorKey(const Engine::Object* owner, std::optional<std::size_t> index) {
    const std::string name = owner ? owner->name() : std::string();
    // This tests whether an index was passed, not its value, so entry 0 is still reported as an
    // authored entry.
    if (index)
        Engine::Log::Error(Engine::Format("Selector {0}: entry {1} has a key that is not a number and is "
                                          "ignored; such a key matches nothing",
                                          name, *index),
                           owner);
    else
        Engine::Log::Error(Engine::Format("Selector {0}: a key that is not a number is ignored; such a key "
                                          "matches nothing",
                                          name),
                           owner);
}

} // namespace GameCore::detail
