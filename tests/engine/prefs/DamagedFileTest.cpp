/*
 * Exercises moving a damaged file out of the way under a new name built from a fixed UTC moment.
 * Each test works in its own temporary folder, makes one call, then compares the result with the
 * bytes or names on disk. The result carries a success flag, the new path and an error text, so
 * the flag is checked before the path is used.
 */
#include "engine/prefs/internal/DamagedFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

using PrefsTesting::ReadBytes;
using PrefsTesting::WriteBytes;

// 2024-03-05 06:07:08 UTC.
const std::chrono::system_clock::time_point kMoment = std::chrono::system_clock::from_time_t(1709618828);

TEST(MoveDamagedFileAside, RenamesWithTheUtcTimeAndTakesTheCompanionsAlong) {
    PrefsTesting::TempFolder folder;
    const std::string path = folder.File("prefs.db");
    WriteBytes(path, "main");
    WriteBytes(path + "-wal", "log");
    WriteBytes(path + "-shm", "shared");

    const Engine::MovedFile moved = Engine::MoveDamagedFileAside(path, kMoment);

    ASSERT_TRUE(moved.moved) << moved.error;
    EXPECT_EQ(moved.path, path + ".damaged-20240305T060708");
    EXPECT_EQ(ReadBytes(moved.path), "main");
    EXPECT_EQ(ReadBytes(moved.path + "-wal"), "log");
    EXPECT_EQ(ReadBytes(moved.path + "-shm"), "shared");
    // The whole listing is compared, so an original left behind or an extra copy also fails. Order
    // counts: "-shm" sorts before "-wal".
    const std::vector<std::string> expected = {"prefs.db.damaged-20240305T060708",
                                               "prefs.db.damaged-20240305T060708-shm",
                                               "prefs.db.damaged-20240305T060708-wal"};
    EXPECT_EQ(folder.Entries(), expected);
}

TEST(MoveDamagedFileAside, CountsPastNamesThatAreTaken) {
    PrefsTesting::TempFolder folder;
    const std::string path = folder.File("prefs.db");
    const std::string stamped = path + ".damaged-20240305T060708";
    WriteBytes(stamped, "first");
    WriteBytes(stamped + "-2-wal", "a companion of the second"); // a taken companion name takes the name
    WriteBytes(path, "third");

    const Engine::MovedFile moved = Engine::MoveDamagedFileAside(path, kMoment);

    ASSERT_TRUE(moved.moved) << moved.error;
    // The bare stamped name is taken and "-2" is blocked by its log companion, which leaves 3 as
    // the first free number.
    EXPECT_EQ(moved.path, stamped + "-3");
    EXPECT_EQ(ReadBytes(moved.path), "third");
    EXPECT_EQ(ReadBytes(stamped), "first");
    EXPECT_EQ(ReadBytes(stamped + "-2-wal"), "a companion of the second");
}

TEST(MoveDamagedFileAside, ReportsAFileThatCannotBeMoved) {
    PrefsTesting::TempFolder folder;
    const std::string path = folder.File("missing.db");

    const Engine::MovedFile moved = Engine::MoveDamagedFileAside(path, kMoment);

    EXPECT_FALSE(moved.moved);
    EXPECT_NE(moved.error.find(path), std::string::npos) << moved.error;
    EXPECT_TRUE(folder.Entries().empty());
}

} // namespace
