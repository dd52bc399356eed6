/*
 * Keeps the values in one hash table and tracks what changed since the last save. Reads go through
 * Find(), which hides deleted entries; the setters and DeleteKey() go through Touch(), which lists
 * an entry once in pending_ however often it changes. A deleted key stays in the table as
 * monostate, so that a store sees it through ForEachPending(), until MarkSaved() erases it.
 * pending_ points into the table, so no entry may be erased while it stays listed.
 */
#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <cassert>

namespace Engine {

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* value = Find(key);
    const std::int32_t* stored = value ? std::get_if<std::int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
    Touch(key) = value;
}

void Prefs::SetFloat(std::string_view key, float value) {
    Touch(key) = value;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Value& slot = Touch(key);
    // Rewriting a string key reuses its buffer.
    if (std::string* stored = std::get_if<std::string>(&slot))
        stored->assign(value);
    else
        slot = std::string(value);
}

bool Prefs::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

PrefKind Prefs::Kind(std::string_view key) const {
    const Value* value = Find(key);
    // The alternatives of Value are declared in the order of PrefKind.
    return value ? static_cast<PrefKind>(value->index()) : PrefKind::None;
}

std::vector<std::string> Prefs::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(table_.size());
    for (const auto& [key, entry] : table_)
        if (!std::holds_alternative<std::monostate>(entry.value)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void Prefs::DeleteKey(std::string_view key) {
    // Every durable key is in the table (stores load everything), so an absent key needs no record.
    if (Find(key)) Touch(key) = std::monostate{};
}

void Prefs::DeleteAll() {
    // The dropped entries need no delete records of their own: the flag tells the store to clear
    // its durable copy first.
    pending_.clear();
    table_.clear();
    pendingDeleteAll_ = true;
}

void Prefs::ForEachPending(const std::function<bool(std::string_view key, const Value& value)>& visit) const {
    for (const Table::value_type* node : pending_)
        if (!visit(node->first, node->second.value)) return;
}

void Prefs::MarkSaved() {
    for (Table::value_type* node : pending_) {
        if (std::holds_alternative<std::monostate>(node->second.value))
            table_.erase(table_.find(node->first));
        else
            node->second.pending = false;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
}

void Prefs::Load(std::string key, Value value) {
    // A monostate loaded here would be hidden by Find() yet not listed as pending, so MarkSaved()
    // would never erase it.
    assert(!std::holds_alternative<std::monostate>(value));
    table_.insert_or_assign(std::move(key), Entry{std::move(value), false});
}

const Prefs::Value* Prefs::Find(std::string_view key) const {
    const auto it = table_.find(key);
    if (it == table_.end() || std::holds_alternative<std::monostate>(it->second.value)) return nullptr;
    return &it->second.value;
}

Prefs::Value& Prefs::Touch(std::string_view key) {
    auto it = table_.find(key);
    if (it == table_.end()) it = table_.emplace(std::string(key), Entry{}).first;
    // SetInt and then SetFloat on one key list it once, and the save sees only the float. A
    // deleted entry not yet saved is revived in place, still listed.
    if (!it->second.pending) {
        it->second.pending = true;
        pending_.push_back(&*it);
    }
    return it->second.value;
}

} // namespace Engine
