/*
 * Persists preferences in one SQLite table, whose rows are all loaded into the base class's memory
 * on opening, so that reads need no query. Open() drives the start: Connect() checks and loads the
 * file through OpenAndCheck(), then sets the journal, creates the schema in a fresh file and
 * prepares the statements. When that fails, the OpenError decides what follows: a newer file is
 * left alone, a damaged one is moved aside and replaced, and another is tried through
 * ConnectReadOnly(); MemoryPrefs is the last resort. Save() writes the pending changes in one
 * transaction and marks them saved only after the commit.
 */
#include "engine/prefs/internal/SqlitePrefs.h"

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/internal/DamagedFile.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sqlite3.h>
#include <utility>

namespace Engine {

namespace {

// Identifies our files: the header's application id ("AWPF") and the schema version.
constexpr int kApplicationId = 0x41575046;
// Raising this needs a migration as well: OpenAndCheck() reports a file with a lower version as
// damaged, and Open() would move it aside and start empty.
constexpr int kSchemaVersion = 1;

// Long enough to ride out another connection's checkpoint, short enough not to stall a frame for long.
constexpr int kBusyTimeoutMs = 200;

// Kinds and values are checked on load rather than by a CHECK constraint, which makes each replace about
// three times slower.
constexpr const char* kCreateSchema = R"(
CREATE TABLE prefs (
    key TEXT PRIMARY KEY NOT NULL,
    kind INTEGER NOT NULL,
    int_value INTEGER,
    real_value REAL,
    text_value TEXT
) WITHOUT ROWID;
)";

// The stored kinds are the PrefKind numbers.
constexpr int kIntKind = static_cast<int>(PrefKind::Int);
// These numbers are in players' files (int 1, float 2, string 3), so reordering PrefKind would
// make LoadRows() reject existing rows.
constexpr int kFloatKind = static_cast<int>(PrefKind::Float);
constexpr int kStringKind = static_cast<int>(PrefKind::String);

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : code_(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr)) {}
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Tells whether preparing worked, and only before the first Step(): that overwrites the code,
    // and a successful step gives SQLITE_ROW or SQLITE_DONE, not SQLITE_OK.
    [[nodiscard]] bool ok() const { return code_ == SQLITE_OK; }
    [[nodiscard]] int code() const { return code_; }
    [[nodiscard]] sqlite3_stmt* get() const { return statement_; }
    /// Steps once; the result code.
    int Step() { return code_ = sqlite3_step(statement_); }

private:
    // Must stay declared before code_: members are initialized in this order, and the initializer
    // of code_ stores the prepared handle here. The other way round, nullptr would overwrite it.
    sqlite3_stmt* statement_ = nullptr;
    int code_;
};

bool IsDamage(int code) {
    // The low byte is the primary code; extended codes add detail above it. For example
    // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ErrorText(sqlite3* db, int code) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (text.empty()) text = sqlite3_errstr(code);
    // For a file out of reach the operating system's reason says more than "unable to open database file".
    const int primary = code & 0xff;
    const int systemError = db ? sqlite3_system_errno(db) : 0;
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && systemError != 0)
        text += std::string(" (") + std::strerror(systemError) + ")";
    return text;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length, because sqlite3_column_bytes() then counts the
    // converted text. Using that length keeps zero bytes inside a value; NULL becomes an empty
    // string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Runs a statement that returns one row and reads its first column as an int; on failure, the error code.
int QueryInt(sqlite3* db, const char* sql, int& value) {
    Statement statement(db, sql);
    if (!statement.ok()) return statement.code();
    if (statement.Step() != SQLITE_ROW)
        return statement.code() == SQLITE_DONE ? SQLITE_ERROR : statement.code();
    value = sqlite3_column_int(statement.get(), 0);
    return SQLITE_OK;
}

std::unique_ptr<Prefs>
Unusable(const std::string& path, const std::string& reason,
         const std::string& advice = "check that the file and its folder are writable and not in use") {
    Log::Error("Cannot use the preferences file '" + path + "': " + reason +
               ". Preferences are kept in memory only and will not be saved in this run; " + advice + ".");
    return MemoryPrefs::Unsaved("the preferences file '" + path + "' could not be opened (" + reason + ")");
}

// `path` as an SQLite file URI, so that read-only parameters can be given; every byte that a URI gives a
// meaning to is escaped.
std::string FileUri(const std::string& path, const char* parameters) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    // Unsigned, because a negative char is outside the domain of isalnum() and would give a
    // negative index below. A space (0x20) becomes "%20" and '?' (0x3F) "%3F", so "a b" with
    // "mode=ro" gives "file:a%20b?mode=ro".
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + parameters;
}

} // namespace

std::unique_ptr<Prefs> SqlitePrefs::Open(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // Not fatal by itself: Connect() fails next if the folder is really missing, and this error is
    // then added to the reason.
    std::error_code folderError;
    if (!folder.empty()) std::filesystem::create_directories(folder, folderError);

    std::error_code sizeError;
    // SQLite takes a zero-byte file for a new database, so Connect() will succeed on it; this
    // warning is the only trace that a file was there.
    if (std::filesystem::is_regular_file(path, sizeError) &&
        std::filesystem::file_size(path, sizeError) == 0 && !sizeError)
        Log::Warning("The preferences file '" + path + "' is empty (zero bytes); preferences start empty.");

    auto store = std::unique_ptr<SqlitePrefs>(new SqlitePrefs(path));
    std::optional<OpenError> error = store->Connect();
    if (!error) return store;
    store.reset(); // the file must be closed before it is moved
    // Tested first because a newer file is not marked damaged: it would otherwise go on to the
    // read-only attempt, be refused there for the same version, and end with advice about write
    // access.
    if (error->newer)
        return Unusable(path, error->reason,
                        "the file is left as it is for the newer version; run that version to keep playing");
    // Connect() may have loaded rows before it failed, so the read-only attempt gets a new, empty
    // store. `error` keeps the reason of the first attempt for the messages below.
    if (!error->damaged && std::filesystem::is_regular_file(path, sizeError)) {
        // A file that can be read but not written keeps its progress on screen.
        store.reset(new SqlitePrefs(path));
        if (!store->ConnectReadOnly(error->reason)) return store;
        store.reset();
    }
    if (!error->damaged) {
        if (folderError)
            error->reason +=
                "; the folder '" + folder.string() + "' cannot be created: " + folderError.message();
        return Unusable(path, error->reason);
    }

    const MovedFile moved = MoveDamagedFileAside(path, std::chrono::system_clock::now());
    if (!moved.moved)
        return Unusable(path,
                        "it is damaged (" + error->reason + ") and cannot be moved aside: " + moved.error);
    Log::Error("The preferences file '" + path + "' is damaged (" + error->reason + "). It was moved to '" +
               moved.path + "' and preferences start empty.");

    store.reset(new SqlitePrefs(path));
    // Tried once only; a second failure ends in the memory store, whatever its cause, so that
    // opening cannot loop over files moved aside.
    if (const std::optional<OpenError> retry = store->Connect())
        return Unusable(path,
                        "no fresh file can be made after moving the damaged one aside: " + retry->reason);
    return store;
}

SqlitePrefs::SqlitePrefs(std::string path) : path_(std::move(path)) {}

SqlitePrefs::~SqlitePrefs() {
    // Statements go first, since sqlite3_close() refuses with SQLITE_BUSY while one is left;
    // finalizing a null handle does nothing. Pending changes are not saved here, so the owner must
    // call Save() before.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(deleteKey_);
    sqlite3_finalize(deleteAll_);
    // Closing the last connection checkpoints the write-ahead log into the file and removes it.
    if (db_ && sqlite3_close(db_) != SQLITE_OK)
        Log::Error("Closing the preferences file '" + path_ + "' failed: " + sqlite3_errmsg(db_));
}

std::optional<SqlitePrefs::OpenError> SqlitePrefs::OpenAndCheck(const std::string& target, int flags,
                                                                bool& fresh) {
    // Even a failed open usually leaves a handle in db_, which supplies the error text and must
    // still be closed. On errors this method leaves that to its callers.
    if (const int code = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr); code != SQLITE_OK)
        return OpenError{IsDamage(code), ErrorText(db_, code)};
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // Everything up to the load only reads, so that a file found damaged keeps its bytes.
    {
        // A sound file yields one row, "ok"; otherwise the first row describes a problem. SQLite
        // reads the file lazily, so one that is no database is typically noticed here and not by
        // the open. The block finalizes the statement, which ends its read transaction.
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok() || check.Step() != SQLITE_ROW)
            return OpenError{IsDamage(check.code()), ErrorText(db_, check.code())};
        if (const std::string verdict = ColumnText(check.get(), 0); verdict != "ok")
            return OpenError{true, "integrity check: " + verdict};
    }

    int applicationId = 0, version = 0, objects = 0;
    int code = QueryInt(db_, "PRAGMA application_id", applicationId);
    if (code == SQLITE_OK) code = QueryInt(db_, "PRAGMA user_version", version);
    if (code == SQLITE_OK) code = QueryInt(db_, "SELECT count(*) FROM sqlite_schema", objects);
    if (code != SQLITE_OK) return OpenError{IsDamage(code), ErrorText(db_, code)};
    // A new file has 0 for all three. A database with tables but no application id is not fresh,
    // so it is turned down below and never gets our schema added.
    fresh = applicationId == 0 && version == 0 && objects == 0;
    if (!fresh) {
        if (applicationId == kApplicationId && version > kSchemaVersion)
            return OpenError{false,
                             "it was written by a newer version of the game (schema version " +
                                 std::to_string(version) + "; this build reads version " +
                                 std::to_string(kSchemaVersion) + ")",
                             true};
        // The one object is the prefs table. Being WITHOUT ROWID, it has no separate entry for its
        // primary key; an ordinary table with a text key would add an automatic index and make the
        // count 2. A new table or index must change this number too.
        if (applicationId != kApplicationId || version != kSchemaVersion || objects != 1)
            return OpenError{true, "not a preferences file of this version (application id " +
                                       std::to_string(applicationId) + ", schema version " +
                                       std::to_string(version) + ", " + std::to_string(objects) +
                                       " schema objects; expected " + std::to_string(kApplicationId) + ", " +
                                       std::to_string(kSchemaVersion) + " and 1)"};
        if (std::optional<OpenError> error = LoadRows()) return error;
    }
    return std::nullopt;
}

std::optional<SqlitePrefs::OpenError> SqlitePrefs::ConnectReadOnly(const std::string& whyNotWritable) {
    // A file in write-ahead mode needs its shared-memory file to be read; when that cannot be made
    // either, the file is read as it stands (immutable), which is what a clean shut-down leaves.
    std::optional<OpenError> error;
    for (const char* parameters : {"mode=ro", "immutable=1"}) {
        bool fresh = false;
        error = OpenAndCheck(FileUri(path_, parameters),
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, fresh);
        // The values are in memory by now, so the connection is not kept. Clearing the handle
        // stops the destructor from closing it a second time.
        sqlite3_close(db_);
        db_ = nullptr;
        if (!error) break;
        DeleteAll(); // rows of a failed attempt
        // DeleteAll() also records a pending deletion; without this call the store would report
        // unsaved changes although nobody made any.
        MarkSaved();
    }
    if (error) return error;
    // A non-empty reason makes Save() return before WritePending(), which would need the
    // connection closed above and statements that are not prepared on this path.
    saveFailure_ =
        "the preferences file '" + path_ + "' can only be read in this run (" + whyNotWritable + ")";
    Log::Error(
        "The preferences file '" + path_ + "' cannot be written (" + whyNotWritable +
        "). Its progress is loaded, but nothing will be saved in this run; check that the file and its "
        "folder are writable.");
    return std::nullopt;
}

std::optional<SqlitePrefs::OpenError> SqlitePrefs::Connect() {
    bool fresh = false;
    if (std::optional<OpenError> error =
            OpenAndCheck(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, fresh))
        return error;

    {
        Statement journal(db_, "PRAGMA journal_mode=WAL");
        if (!journal.ok() || journal.Step() != SQLITE_ROW)
            return OpenError{IsDamage(journal.code()), ErrorText(db_, journal.code())};
        // Without a write-ahead log (a file system without shared memory) the rollback journal still keeps
        // each save atomic; only its speed differs.
        if (const std::string mode = ColumnText(journal.get(), 0); mode != "wal")
            Log::Warning("The preferences file '" + path_ + "' runs in journal mode '" + mode +
                         "', not 'wal'.");
    }
    // NORMAL would already survive a killed process; FULL also syncs the log at every commit, so that a
    // save survives a power loss too, for one sync per save (PrefsBench measures it).
    if (const int syncCode = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        syncCode != SQLITE_OK)
        return OpenError{IsDamage(syncCode), ErrorText(db_, syncCode)};
    // The table must exist before the statements below are prepared, since preparing resolves its
    // columns.
    if (fresh)
        if (std::optional<OpenError> error = CreateSchema()) return error;

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, kind, int_value, real_value, text_value) "
                   "VALUES (?1, ?2, ?3, ?4, ?5)"},
        {&deleteKey_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    // A statement that does not fit the table counts as damage, so the file is moved aside;
    // running out of memory says nothing about the file. Handles already prepared are left to the
    // destructor.
    for (const auto& [target, sql] : statements)
        if (const int prepared = sqlite3_prepare_v2(db_, sql, -1, target, nullptr); prepared != SQLITE_OK)
            return OpenError{prepared != SQLITE_NOMEM, "unexpected schema: " + ErrorText(db_, prepared)};
    return std::nullopt;
}

std::optional<SqlitePrefs::OpenError> SqlitePrefs::LoadRows() {
    Statement rows(db_, "SELECT key, kind, int_value, real_value, text_value FROM prefs");
    if (!rows.ok()) return OpenError{true, "unexpected schema: " + ErrorText(db_, rows.code())};
    // One bad row rejects the whole file instead of being skipped. Rows loaded up to then stay in
    // memory, so after an error the caller must drop the store or clear it.
    while (rows.Step() == SQLITE_ROW) {
        sqlite3_stmt* row = rows.get();
        // Types are read before values, because SQLite leaves a column's type undefined once a
        // read has converted it.
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return OpenError{true, "a key that is not text"};
        std::string key = ColumnText(row, 0);
        const int kind = sqlite3_column_int(row, 1);
        const int intType = sqlite3_column_type(row, 2);
        const int realType = sqlite3_column_type(row, 3);
        const int textType = sqlite3_column_type(row, 4);
        if (kind == kIntKind && intType == SQLITE_INTEGER) {
            // SQLite integers have 64 bits. Read as 32 bits, 2147483648 would wrap to -2147483648;
            // it is reported instead.
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max())
                return OpenError{true,
                                 "the int of key '" + key + "' is out of range: " + std::to_string(value)};
            Load(std::move(key), static_cast<std::int32_t>(value));
        } else if (kind == kFloatKind && (realType == SQLITE_FLOAT || realType == SQLITE_NULL)) {
            // SQLite stores a NaN as NULL.
            const double value = realType == SQLITE_NULL ? std::nan("") : sqlite3_column_double(row, 3);
            // Each float widens to a double exactly, so a saved value comes back unchanged.
            Load(std::move(key), static_cast<float>(value));
        } else if (kind == kStringKind && textType == SQLITE_TEXT) {
            Load(std::move(key), ColumnText(row, 4));
        } else {
            return OpenError{true, "key '" + key + "' has kind " + std::to_string(kind) +
                                       " without a matching value"};
        }
    }
    // Rows also stop coming on an error, such as a failed read. Taking the part loaded so far as
    // complete would make the remaining keys look absent.
    if (rows.code() != SQLITE_DONE) return OpenError{IsDamage(rows.code()), ErrorText(db_, rows.code())};
    return std::nullopt;
}

std::optional<SqlitePrefs::OpenError> SqlitePrefs::CreateSchema() {
    const std::string sql = std::string("BEGIN IMMEDIATE;") + kCreateSchema +
                            "PRAGMA application_id = " + std::to_string(kApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
    if (const int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); code != SQLITE_OK) {
        // The text is taken before the rollback, which would replace the connection's last error.
        // sqlite3_exec() stops at the first failing statement, so the transaction may still be
        // open.
        OpenError error{IsDamage(code), ErrorText(db_, code)};
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return error;
    }
    return std::nullopt;
}

bool SqlitePrefs::Save() {
    // With nothing to write, even a read-only store reports success.
    if (!HasPendingChanges()) return true;
    if (!saveFailure_.empty()) {
        Log::Error("Preferences not saved: " + saveFailure_);
        return false;
    }
    const std::string failure = WritePending();
    if (failure.empty()) {
        MarkSaved();
        return true;
    }
    Log::Error("Preferences not saved to '" + path_ + "': " + failure +
               ". The changes stay pending for the next save.");
    return false;
}

std::string SqlitePrefs::WritePending() {
    // Takes the write lock at once, so a file locked by another connection fails here and not
    // after some entries are written.
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Runs before the entries, which were all changed after the last DeleteAll(), as that empties
    // the list. SetInt("a", 1), DeleteAll(), SetInt("b", 2) clears the table and then writes only
    // "b".
    if (code == SQLITE_OK && pendingDeleteAll()) {
        code = sqlite3_step(deleteAll_);
        // A statement must be reset before it can run again in a later save; `code` keeps the
        // result of the step.
        sqlite3_reset(deleteAll_);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    if (code == SQLITE_OK)
        ForEachPending([&](std::string_view key, const Value& value) {
            code = WriteEntry(key, value);
            return code == SQLITE_OK;
        });
    if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return "";

    std::string error = ErrorText(db_, code);
    // After a failed BEGIN, or an error for which SQLite rolled back by itself, no transaction is
    // open. Otherwise, as after a COMMIT that met a lock, it must be ended here, or the next
    // save's BEGIN would fail.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
}

int SqlitePrefs::WriteEntry(std::string_view key, const Value& value) {
    // Deleting a key that never reached the file, one set and deleted between two saves, matches
    // no row and still succeeds.
    sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? deleteKey_ : upsert_;
    // The key and text outlive the step, so SQLite need not copy them.
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (statement == upsert_) {
        sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
        // Bindings survive a reset. Without these nulls, an int written after a string would carry
        // the previous entry's text into its row.
        sqlite3_bind_null(statement, 3);
        sqlite3_bind_null(statement, 4);
        sqlite3_bind_null(statement, 5);
        if (const auto* i = std::get_if<std::int32_t>(&value))
            sqlite3_bind_int(statement, 3, *i);
        else if (const auto* f = std::get_if<float>(&value))
            sqlite3_bind_double(statement, 4, *f);
        else if (const auto* s = std::get_if<std::string>(&value))
            sqlite3_bind_text64(statement, 5, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

} // namespace Engine
