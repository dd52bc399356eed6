#include "TempFolder.h"
#include "engine/prefs/internal/SqlitePrefs.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kRounds = 12;
constexpr int kKnownKeys = 50;
constexpr int kBatchKeys = 200;

// The value that save number `save` of round `round` writes into every batch key.
std::int32_t BatchValue(int round, int save) {
    return round * 1'000'000 + save;
}

void Report(int fd, std::int32_t save) {
    if (write(fd, &save, sizeof save) != sizeof save) _exit(3);
}

// The child: saves the round's known keys, then saves batches forever, reporting each completed save
// on `fd`. It gives up by itself after a while, so that it never outlives a broken parent for long.
[[noreturn]] void RunChild(const std::string& path, int round, int fd) {
    const auto prefs = Engine::SqlitePrefs::Open(path);
    for (int i = 0; i < kKnownKeys; ++i)
        prefs->SetInt("Known." + std::to_string(i), round * 1000 + i);
    prefs->SetString("Known.Text", "round " + std::to_string(round));
    if (!prefs->Save()) _exit(2);
    Report(fd, 0);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int save = 1; std::chrono::steady_clock::now() < giveUp; ++save) {
        const std::int32_t value = BatchValue(round, save);
        for (int i = 0; i < kBatchKeys; ++i)
            prefs->SetInt("Batch." + std::to_string(i), value);
        prefs->SetString("Batch.Text", std::to_string(value));
        // Present after odd saves only, so that deletes are part of the batches too.
        if (save % 2 == 1)
            prefs->SetFloat("Batch.Odd", static_cast<float>(save));
        else
            prefs->DeleteKey("Batch.Odd");
        if (!prefs->Save()) _exit(2);
        Report(fd, save);
    }
    _exit(0);
}

// Reads one report, waiting at most `timeoutMs`; false on end of file or time-out.
bool ReadReport(int fd, int timeoutMs, std::int32_t& save) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) != 1) return false;
    return read(fd, &save, sizeof save) == sizeof save;
}

TEST(SqlitePrefs, KillDuringSavesKeepsEveryCompletedSaveWhole) {
    PrefsTesting::TempFolder folder;
    const std::string path = folder.File("prefs.db");
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> killAfterUs(0, 40'000);

    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunChild(path, round, fds[1]);
        }
        close(fds[1]);

        std::int32_t lastSave = -1;
        const bool knownSaved = ReadReport(fds[0], 10'000, lastSave);
        if (knownSaved) std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        std::int32_t save = 0;
        while (ReadReport(fds[0], 0, save))
            lastSave = save;
        close(fds[0]);
        ASSERT_TRUE(knownSaved) << "the child did not save its known keys (status " << status << ")";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with status " << status;

        const auto prefs = Engine::SqlitePrefs::Open(path);
        ASSERT_NE(dynamic_cast<Engine::SqlitePrefs*>(prefs.get()), nullptr);
        for (int i = 0; i < kKnownKeys; ++i)
            ASSERT_EQ(prefs->GetInt("Known." + std::to_string(i), -1), round * 1000 + i);
        ASSERT_EQ(prefs->GetString("Known.Text"), "round " + std::to_string(round));

        // The batch keys come from one save: the last reported one, or the next if the kill came
        // between its commit and its report. Before a first batch of this round, they are all from an
        // earlier round.
        const std::int32_t value = prefs->GetInt("Batch.0", -1);
        if (lastSave > 0)
            ASSERT_TRUE(value == BatchValue(round, lastSave) || value == BatchValue(round, lastSave + 1));
        else
            ASSERT_TRUE(value == -1 || value < BatchValue(round, 0) || value == BatchValue(round, 1));
        for (int i = 0; i < kBatchKeys; ++i)
            ASSERT_EQ(prefs->GetInt("Batch." + std::to_string(i), -1), value);
        if (value != -1) {
            ASSERT_EQ(prefs->GetString("Batch.Text"), std::to_string(value));
            const int batchSave = value % 1'000'000;
            ASSERT_EQ(prefs->HasKey("Batch.Odd"), batchSave % 2 == 1);
            if (batchSave % 2 == 1) {
                ASSERT_EQ(prefs->GetFloat("Batch.Odd"), static_cast<float>(batchSave));
            }
        }
    }
    EXPECT_EQ(folder.Entries().size(), 1u) << "no file was found damaged";
}

} // namespace
