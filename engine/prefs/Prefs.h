#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Engine {

/// The type of value a preferences key holds.
enum class PrefKind { None, Int, Float, String };

/// The preferences store: typed values under string keys, for player progress and settings.
///
/// Each key holds one value, whose type is the type of its last write. A getter of another type returns
/// its default and never converts: GetFloat of an int key, GetInt of a float or string key and GetString
/// of a number all return the default, as the engine the game was written for does.
///
/// Writes are visible to reads at once. Save() makes every write and delete so far durable in one atomic
/// step: after a crash the store holds exactly the state of one successful Save(), never a mix. Writes
/// that were not saved are lost when the process ends. Main thread only.
///
/// Every store keeps all its values in memory; a concrete store only says how Save() persists them.
class Prefs {
public:
    Prefs() = default;
    virtual ~Prefs() = default;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    /// The int under `key`, or `defaultValue` when the key is absent or holds another type.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    /// The float under `key`, or `defaultValue` when the key is absent or holds another type.
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    /// The string under `key`, or `defaultValue` when the key is absent or holds another type.
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    /// Stores `value` under `key`, replacing whatever value of whatever type it held.
    void SetInt(std::string_view key, std::int32_t value);
    /// Stores `value` under `key`, replacing whatever value of whatever type it held.
    void SetFloat(std::string_view key, float value);
    /// Stores a copy of `value` (any bytes) under `key`, replacing whatever value of whatever type it held.
    void SetString(std::string_view key, std::string_view value);

    /// Whether `key` holds a value of any type.
    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// The type of the value under `key`; None when absent.
    [[nodiscard]] PrefKind Kind(std::string_view key) const;
    /// Every key that holds a value, sorted bytewise.
    [[nodiscard]] std::vector<std::string> Keys() const;

    /// Removes `key`; nothing happens when it is absent.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// Makes every write and delete since the last successful Save() durable, all of them or none.
    /// Returns false on failure, after logging why; the writes then stay pending for the next Save().
    virtual bool Save() = 0;

    /// Whether anything was written or deleted since the last successful Save().
    [[nodiscard]] bool HasUnsavedChanges() const { return HasPendingChanges(); }
    /// Why no Save() of this store can succeed in this run (a stand-in for a file that could not be used,
    /// a file that can only be read); empty for a store that saves.
    [[nodiscard]] virtual std::string SaveProblem() const { return {}; }

protected:
    /// A stored value; monostate marks a key deleted since the last save.
    using Value = std::variant<std::monostate, std::int32_t, float, std::string>;

    /// Whether anything was written or deleted since the last MarkSaved().
    [[nodiscard]] bool HasPendingChanges() const { return pendingDeleteAll_ || !pending_.empty(); }
    /// Whether DeleteAll() ran since the last save: the durable copy is then cleared before the pending
    /// keys are written.
    [[nodiscard]] bool pendingDeleteAll() const { return pendingDeleteAll_; }
    /// Calls `visit(key, value)` for each key written or deleted since the last save, in the order of
    /// their first change, until `visit` returns false.
    void ForEachPending(const std::function<bool(std::string_view key, const Value& value)>& visit) const;
    /// Forgets the pending changes once a store has made them durable.
    void MarkSaved();
    /// Adds a value read from durable storage, not pending; `value` is never monostate. A store loads every
    /// durable key before use, so that a key missing from memory is missing from storage too.
    void Load(std::string key, Value value);

private:
    // Hashes std::string and std::string_view alike, so that lookups by view allocate nothing. Not
    // noexcept on purpose: libstdc++ then keeps each key's hash in its node, so that growing the table
    // and walking a bucket never hash or compare whole keys again.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    struct Entry {
        Value value;
        bool pending = false; // listed in pending_
    };
    using Table = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    const Value* Find(std::string_view key) const;
    // The value slot of `key`, created when absent and marked pending.
    Value& Touch(std::string_view key);

    Table table_;
    // Entries changed since the last save; unordered_map nodes keep their address across rehashing, and
    // entries are erased only by MarkSaved() and DeleteAll(), which both empty this list.
    std::vector<Table::value_type*> pending_;
    bool pendingDeleteAll_ = false;
};

} // namespace Engine
