#pragma once

#include "GameCore/selectors/SelectorKeyLess.h"
#include "GameCore/selectors/TypeData.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GameCore {

namespace detail {
/// Logs a duplicate authored key of a selector (the first entry keeps the key).
void ReportDuplicateSelectorKey(const Engine::Object* owner, std::size_t index);
/// Logs an `Add` of a key that is already present (the dictionary is left unchanged).
void ReportExistingSelectorKey(const Engine::Object* owner);
/// Logs a key that holds a NaN: authored (`index` of the entry) or written at run time (no index).
void ReportUnorderedSelectorKey(const Engine::Object* owner, std::optional<std::size_t> index);
} // namespace detail

/// The run-time dictionary of a selector, built from its authored entries. A key holding a NaN matches
/// no entry: reads miss, and writing or authoring one is logged and ignored.
template <class K, class V>
class SelectorDictionary {
public:
    using Map = std::map<K, V, SelectorKeyLess<K>>;

    /// Replaces the dictionary with the entries in list order; a repeated key keeps its first value and
    /// each repetition is logged with `owner` as context.
    void Build(const std::vector<TypeData<K, V>>& entries, const Engine::Object* owner) {
        map_.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!SelectorKeyIsOrdered(entries[i].type))
                detail::ReportUnorderedSelectorKey(owner, i);
            else if (!map_.emplace(entries[i].type, entries[i].data).second)
                detail::ReportDuplicateSelectorKey(owner, i);
        }
        built_ = true;
    }
    [[nodiscard]] bool built() const { return built_; }

    [[nodiscard]] const Map& map() const { return map_; }
    /// The value for the key, or the value type's default when absent.
    [[nodiscard]] V Get(const K& key) const {
        if (!SelectorKeyIsOrdered(key)) return V{};
        const auto found = map_.find(key);
        return found == map_.end() ? V{} : found->second;
    }
    [[nodiscard]] bool Contains(const K& key) const {
        return SelectorKeyIsOrdered(key) && map_.contains(key);
    }
    /// Sets or replaces the value for the key.
    void Set(const K& key, V value, const Engine::Object* owner) {
        if (!SelectorKeyIsOrdered(key)) return detail::ReportUnorderedSelectorKey(owner, std::nullopt);
        map_.insert_or_assign(key, std::move(value));
    }
    /// Adds a new key; an existing key is logged and keeps its value.
    void Add(const K& key, V value, const Engine::Object* owner) {
        if (!SelectorKeyIsOrdered(key)) return detail::ReportUnorderedSelectorKey(owner, std::nullopt);
        if (!map_.emplace(key, std::move(value)).second) detail::ReportExistingSelectorKey(owner);
    }

private:
    Map map_;
    bool built_ = false;
};

} // namespace GameCore
