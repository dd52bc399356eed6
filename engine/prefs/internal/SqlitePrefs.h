#pragma once

#include "engine/prefs/Prefs.h"

#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The preferences store in one SQLite file, normally in the data folder.
///
/// Everything is read into memory at open; Save() writes the changes since the last Save() in one
/// transaction. The file keeps a write-ahead log with synchronous=FULL, so a successful Save() survives
/// both a killed process and a power loss.
class SqlitePrefs final : public Prefs {
public:
    /// Opens the store in the file at `path`, creating the file and its missing folders. Never fails hard:
    /// - a damaged file (not a database, failing its integrity check, holding a schema or rows that are
    ///   not ours) is moved aside with MoveDamagedFileAside, an error naming both paths is logged, and an
    ///   empty store starts on a fresh file at `path`;
    /// - a file that can be read but not written (its folder is read-only, so the write-ahead log cannot
    ///   be made) is loaded read-only: its values are there, an error is logged, and every Save() with
    ///   changes fails with a logged error;
    /// - a file written by a newer schema of this store is left untouched: the error says so, and an
    ///   empty MemoryPrefs::Unsaved stands in;
    /// - when no file can be used at `path` (a folder that cannot be created, a directory in the way, a
    ///   file locked or unreadable), the error is logged, the file is left as it is, and an empty
    ///   MemoryPrefs::Unsaved stands in, whose saves fail.
    /// An empty (zero-length) file starts a fresh store, with a warning.
    [[nodiscard]] static std::unique_ptr<Prefs> Open(const std::string& path);

    /// Closes the file, folding the write-ahead log back into it. Unsaved writes are dropped.
    ~SqlitePrefs() override;

    bool Save() override;
    [[nodiscard]] std::string SaveProblem() const override { return saveFailure_; }

    /// The file this store writes.
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    struct OpenError {
        bool damaged = false; // the file's contents are bad, as opposed to the file being out of reach
        std::string reason;
        bool newer = false; // a file of ours from a newer schema: neither damaged nor ours to change
    };

    explicit SqlitePrefs(std::string path);

    std::optional<OpenError> Connect();
    // Loads the file without writing anything beside it; the store then refuses to save.
    std::optional<OpenError> ConnectReadOnly(const std::string& whyNotWritable);
    // Opens the connection and checks the file; `fresh` tells whether it holds no schema yet.
    std::optional<OpenError> OpenAndCheck(const std::string& target, int flags, bool& fresh);
    std::optional<OpenError> LoadRows();
    std::optional<OpenError> CreateSchema();
    // Writes the pending changes in one transaction; returns the error, or an empty string on success.
    std::string WritePending();
    // Writes or deletes one key; the SQLite result code.
    int WriteEntry(std::string_view key, const Value& value);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteKey_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::string saveFailure_; // set for a store loaded read-only
};

} // namespace Engine
