/*
 * Tests how the SQLite store treats its file: what survives a close, what a failed save keeps, and
 * what opening does with files it cannot use as they are. Most tests prepare a file through the
 * store, raw bytes or a second SQLite connection, then open it and inspect the returned object,
 * the captured log and the folder. A damaged file is moved aside and replaced. A file with a newer
 * schema, or a location that cannot be used, gives a memory store whose saves fail. Stores and raw
 * connections are scoped so that they close before file bytes are compared.
 */
#include "engine/prefs/internal/SqlitePrefs.h"

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using PrefsTesting::ReadBytes;
using PrefsTesting::TempFolder;
using PrefsTesting::WriteBytes;

// A connection of our own beside the store's, for files the store would never write.
class RawDatabase {
public:
    // A failed open is recorded as a test failure but does not stop the constructor, so later
    // calls on the connection may add failures of their own.
    explicit RawDatabase(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK); }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        // SQLite allocates the message and the caller has to release it; sqlite3_free accepts the
        // null left after a success.
        sqlite3_free(error);
    }

private:
    sqlite3* db_ = nullptr;
};

// Writes `keys` int keys through the store and closes it.
void SaveKeys(const std::string& path, int keys) {
    // The store is local, so it is closed on return and callers can read or alter the file
    // straight away.
    const auto prefs = Engine::SqlitePrefs::Open(path);
    // Values of 100 characters make the file grow predictably: 500 keys hold 50,000 bytes of
    // values, well over the 20,000 that the truncation case demands.
    for (int i = 0; i < keys; ++i)
        prefs->SetString("Key." + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(prefs->Save());
}

// Returns bare names, not paths. A companion such as a moved "-wal" file carries the marker too
// and would be counted.
std::vector<std::string> DamagedCopies(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const std::string& name : folder.Entries())
        if (name.find(".damaged-") != std::string::npos) names.push_back(name);
    return names;
}

TEST(SqlitePrefs, KeepsWhatWasSavedAndDropsWhatWasNot) {
    TempFolder folder;
    const std::string path = folder.File("data/prefs.db"); // the data folder is created on first use
    {
        const auto prefs = Engine::SqlitePrefs::Open(path);
        // Open can also hand back a MemoryPrefs, which would pass many of the checks below, so the
        // concrete type is asserted first.
        ASSERT_NE(dynamic_cast<Engine::SqlitePrefs*>(prefs.get()), nullptr);
        prefs->SetInt("Coins", 100);
        prefs->SetString("Language", "English");
        ASSERT_TRUE(prefs->Save());
        // From here on nothing is saved: an overwrite, a new key and a delete must all vanish when
        // the store closes.
        prefs->SetInt("Coins", 250);
        prefs->SetInt("Unsaved", 1);
        prefs->DeleteKey("Language");
    }
    // Closing folds the write-ahead log back into the file.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));

    const auto prefs = Engine::SqlitePrefs::Open(path);
    EXPECT_EQ(prefs->GetInt("Coins"), 100);
    EXPECT_EQ(prefs->GetString("Language"), "English");
    EXPECT_FALSE(prefs->HasKey("Unsaved"));
}

TEST(SqlitePrefs, FailedSaveLogsAndKeepsTheChangesPending) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    const auto prefs = Engine::SqlitePrefs::Open(path);
    prefs->SetInt("Coins", 1);
    ASSERT_TRUE(prefs->Save());

    prefs->SetInt("Coins", 2);
    // The pending state now mixes an overwrite, a wipe and a later write. A retry has to replay
    // the wipe as well, or the saved "Coins" would come back.
    prefs->DeleteAll();
    prefs->SetInt("Level", 3);
    {
        RawDatabase other(path);
        other.Exec("BEGIN IMMEDIATE"); // holds the write lock until it closes
        Engine::CaptureLogSink log;
        EXPECT_FALSE(prefs->Save());
        ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
        EXPECT_TRUE(log.Contains(path)) << log.Messages().front();
        EXPECT_EQ(prefs->Keys(), std::vector<std::string>{"Level"});
    }
    // The other connection has closed, which rolled back its transaction and released the lock.
    // The same pending changes now go through without being written again.
    EXPECT_TRUE(prefs->Save());

    const auto reopened = Engine::SqlitePrefs::Open(folder.File("prefs.db"));
    EXPECT_EQ(reopened->Keys(), std::vector<std::string>{"Level"});
    EXPECT_EQ(reopened->GetInt("Level"), 3);
}

struct DamagedFile {
    const char* name;
    // Leaves a damaged file at the path and closes any connection it used, since the test reads
    // the bytes right afterwards.
    std::function<void(const std::string& path)> make;
};

const DamagedFile kDamagedFiles[] = {
    {"GarbageBytes",
     [](const std::string& path) {
         std::string bytes(8192, '\0');
         // A fixed pattern, so each run sees the same bytes. They start 13, 151 and so do not form
         // the SQLite file header.
         for (std::size_t i = 0; i < bytes.size(); ++i)
             bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
         WriteBytes(path, bytes);
     }},
    {"TruncatedDatabase",
     [](const std::string& path) {
         SaveKeys(path, 500);
         // Half the file keeps a valid header while later pages are gone, so damage has to be
         // noticed beyond the first bytes.
         const std::string bytes = ReadBytes(path);
         ASSERT_GT(bytes.size(), 20'000u);
         WriteBytes(path, bytes.substr(0, bytes.size() / 2));
     }},
    {"ForeignSchema",
     [](const std::string& path) {
         // A sound SQLite database, but without the store's own table.
         RawDatabase db(path);
         db.Exec("CREATE TABLE players (name TEXT, score INTEGER); INSERT INTO players VALUES ('ann', 3)");
     }},
    {"RowOfUnknownKind",
     [](const std::string& path) {
         SaveKeys(path, 3);
         // The temporary connection closes at the end of this statement, before the test reads the
         // file. One bad row among three is enough to have the whole file set aside.
         RawDatabase(path).Exec("UPDATE prefs SET kind = 9 WHERE key = 'Key.1'");
     }},
    {"IntOutOfRange",
     [](const std::string& path) {
         SaveKeys(path, 1);
         // 4294967296 is 2^32, above the int32 maximum of 2147483647. Cut to 32 bits it would read
         // as 0, so the range has to be checked before narrowing.
         RawDatabase(path).Exec("INSERT INTO prefs (key, kind, int_value) VALUES ('Huge', 1, 4294967296)");
     }},
};

class SqlitePrefsDamaged : public testing::TestWithParam<DamagedFile> {};

TEST_P(SqlitePrefsDamaged, FileIsMovedAsideAndTheStoreStartsEmpty) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    GetParam().make(path);
    // Taken before the store opens the file, to prove later that the moved copy is the same byte
    // for byte.
    const std::string original = ReadBytes(path);
    ASSERT_FALSE(original.empty());

    Engine::CaptureLogSink log;
    {
        const auto prefs = Engine::SqlitePrefs::Open(path);
        ASSERT_NE(dynamic_cast<Engine::SqlitePrefs*>(prefs.get()), nullptr) << "a fresh file replaces it";
        EXPECT_TRUE(prefs->Keys().empty());
        prefs->SetInt("Coins", 5);
        EXPECT_TRUE(prefs->Save());
    }

    const std::vector<std::string> copies = DamagedCopies(folder);
    // Exactly one name also means that no companion file was moved along with it.
    ASSERT_EQ(copies.size(), 1u);
    const std::string moved = folder.File(copies.front());
    EXPECT_EQ(ReadBytes(moved), original);
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    // A single error must name both the old and the new path, so that whoever reads the log can
    // find the copy.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("'" + path + "'"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("'" + moved + "'"), std::string::npos) << errors.front();

    // Opening again proves that the replacement is a valid store: it loads the saved key and
    // causes no second move.
    const auto reopened = Engine::SqlitePrefs::Open(path);
    EXPECT_EQ(reopened->Keys(), std::vector<std::string>{"Coins"});
    EXPECT_EQ(DamagedCopies(folder).size(), 1u) << "the fresh file is sound";
}

INSTANTIATE_TEST_SUITE_P(Files, SqlitePrefsDamaged, testing::ValuesIn(kDamagedFiles),
                         [](const testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

// A file of zero bytes holds nothing worth keeping, so it is used in place: one warning, no error,
// no copy set aside and no save problem.
TEST(SqlitePrefs, EmptyFileIsAFreshStoreWithAWarning) {
    TempFolder folder;
    WriteBytes(folder.File("prefs.db"), "");
    Engine::CaptureLogSink log;
    const auto prefs = Engine::SqlitePrefs::Open(folder.File("prefs.db"));
    ASSERT_NE(dynamic_cast<Engine::SqlitePrefs*>(prefs.get()), nullptr);
    const std::vector<std::string> warnings = log.Messages(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("'" + folder.File("prefs.db") + "' is empty"), std::string::npos);
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
    EXPECT_TRUE(DamagedCopies(folder).empty());
    EXPECT_TRUE(prefs->SaveProblem().empty());
}

TEST(SqlitePrefs, FileOfANewerSchemaIsLeftUntouchedAndTheRunStaysInMemory) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    SaveKeys(path, 3);
    // Marks the file with a schema version above the one the store handles. The rows stay valid,
    // so the version alone must decide the outcome.
    RawDatabase(path).Exec("PRAGMA user_version = 2");
    const std::string original = ReadBytes(path);
    const std::vector<std::string> before = folder.Entries();

    Engine::CaptureLogSink log;
    {
        const auto prefs = Engine::SqlitePrefs::Open(path);
        ASSERT_NE(dynamic_cast<Engine::MemoryPrefs*>(prefs.get()), nullptr);
        EXPECT_TRUE(log.Contains("newer version of the game (schema version 2"));
        EXPECT_NE(prefs->SaveProblem().find(path), std::string::npos);
        prefs->SetInt("Coins", 1);
        // The save has to fail openly, since succeeding would suggest that the new value is on
        // disk.
        EXPECT_FALSE(prefs->Save());
    }
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(folder.Entries(), before) << "nothing moved aside or created";
}

// Makes a folder unwritable for this process: by permissions, or for root (who ignores them) by the
// immutable attribute. False when neither is possible here.
bool MakeUnwritable(const std::filesystem::path& folder, bool unwritable) {
    if (geteuid() != 0) {
        // Mode 0555 keeps read and search rights, so files inside can still be opened while none
        // can be created or removed.
        std::filesystem::permissions(folder, unwritable ? std::filesystem::perms(0555)
                                                        : std::filesystem::perms(0755));
        return true;
    }
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    // The flags are read first and written back with one bit changed, so the folder's other
    // attributes survive. A file system without these flags fails here and the function returns
    // false.
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = unwritable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}

TEST(SqlitePrefs, ReadableFileInAFolderThatCannotBeWrittenIsLoadedReadOnly) {
    TempFolder outer;
    const std::filesystem::path folder = outer.path() / "data";
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "prefs.db").string();
    SaveKeys(path, 3);
    const std::string original = ReadBytes(path);
    // The file is written before the folder is locked, because SQLite needs to create companion
    // files beside it while saving.
    if (!MakeUnwritable(folder, true)) GTEST_SKIP() << "cannot make a folder unwritable here";

    Engine::CaptureLogSink log;
    {
        const auto prefs = Engine::SqlitePrefs::Open(path);
        ASSERT_EQ(prefs->Keys().size(), 3u) << "the progress is shown";
        EXPECT_EQ(prefs->GetString("Key.1"), std::string(100, 'v'));
        // Opening logs one error; the failed save below raises the count to two.
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
        EXPECT_TRUE(log.Contains("cannot be written"));
        EXPECT_NE(prefs->SaveProblem().find("can only be read"), std::string::npos);
        // Replaces a text value with an int, in memory only; the bytes compared at the end must
        // not change.
        prefs->SetInt("Key.1", 50);
        EXPECT_EQ(prefs->GetInt("Key.1"), 50) << "writes are seen at once";
        EXPECT_FALSE(prefs->Save());
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 2u) << "the failed save is logged";
    }
    // Write access returns before the outer folder object is destroyed, since entries of an
    // unwritable folder cannot be deleted.
    ASSERT_TRUE(MakeUnwritable(folder, false));
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(std::filesystem::directory_iterator(folder)->path().filename(), "prefs.db")
        << "nothing beside it";
}

struct UnusableLocation {
    const char* name;
    std::function<std::string(const TempFolder& folder)> make; // returns the path to open
};

const UnusableLocation kUnusableLocations[] = {
    {"DirectoryInPlaceOfTheFile",
     [](const TempFolder& folder) {
         std::filesystem::create_directory(folder.File("prefs.db"));
         // The directory is not empty, so there is content that would be lost or moved if the
         // store tried to clear the path.
         WriteBytes(folder.File("prefs.db/inside"), "kept");
         return folder.File("prefs.db");
     }},
    {"FolderThatCannotBeCreated",
     [](const TempFolder& folder) {
         // A regular file stands where a parent folder is needed, so "file/data" cannot be
         // created, even by root.
         WriteBytes(folder.File("file"), "a file where a folder should be");
         return folder.File("file/data/prefs.db");
     }},
};

class SqlitePrefsUnusable : public testing::TestWithParam<UnusableLocation> {};

TEST_P(SqlitePrefsUnusable, FallsBackToMemoryWhoseSavesFail) {
    TempFolder folder;
    const std::string path = GetParam().make(folder);
    // Listed after the location is prepared and before the store opens, so that a later difference
    // comes from the store.
    const std::vector<std::string> before = folder.Entries();

    Engine::CaptureLogSink log;
    const auto prefs = Engine::SqlitePrefs::Open(path);

    ASSERT_NE(dynamic_cast<Engine::MemoryPrefs*>(prefs.get()), nullptr);
    ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(path));
    // The fallback still serves reads and writes for the run; only saving fails.
    prefs->SetInt("Coins", 3);
    EXPECT_EQ(prefs->GetInt("Coins"), 3);
    EXPECT_FALSE(prefs->Save());
    EXPECT_EQ(folder.Entries(), before) << "nothing was moved or created";
}

INSTANTIATE_TEST_SUITE_P(Locations, SqlitePrefsUnusable, testing::ValuesIn(kUnusableLocations),
                         [](const testing::TestParamInfo<UnusableLocation>& info) {
                             // Used as the test name suffix, so names must be unique and contain
                             // only letters and digits.
                             return info.param.name;
                         });

} // namespace
