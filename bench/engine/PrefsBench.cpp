/*
 * Measures the SQLite-backed preferences store: saving changed keys, overwriting integers under
 * existing keys and adding new ones. Every benchmark opens its store in a fresh temporary folder
 * and declares the folder first, so that the store is closed before the folder is deleted. Keys
 * are made up front to keep string building out of the timings.
 */
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/internal/SqlitePrefs.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A temporary folder, removed with everything in it.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // mkdtemp replaces the six X in place, hence the writable string, and creates the folder;
        // without a folder the benchmarks cannot go on.
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    // Two copies would own one folder, and the first to be destroyed would delete it under the
    // other.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    [[nodiscard]] std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::vector<std::string> MakeKeys(int count, const std::string& prefix) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        keys.push_back(prefix + std::to_string(i));
    return keys;
}

// Save() of `state.range(0)` keys that all changed since the last save, on a file that already holds them.
void SqliteSaveChangedKeys(benchmark::State& state) {
    BenchFolder folder;
    const std::unique_ptr<Engine::Prefs> prefs = Engine::SqlitePrefs::Open(folder.File("prefs.db"));
    const std::vector<std::string> keys = MakeKeys(static_cast<int>(state.range(0)), "Stat.Level.");
    for (const std::string& key : keys)
        prefs->SetInt(key, 0);
    if (!prefs->Save()) state.SkipWithError("the first save failed");
    std::int32_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The first pass writes 1 over the stored 0, and each later pass one more, so every key
        // really changes before the timed Save().
        ++round;
        for (const std::string& key : keys)
            prefs->SetInt(key, round);
        state.ResumeTiming();
        if (!prefs->Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(SqliteSaveChangedKeys)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// 100,000 SetInt over 1,000 keys that exist already: no allocation, no save.
void SetIntExistingKeys(benchmark::State& state) {
    BenchFolder folder;
    const std::unique_ptr<Engine::Prefs> prefs = Engine::SqlitePrefs::Open(folder.File("prefs.db"));
    const std::vector<std::string> keys = MakeKeys(1000, "Stat.Level.");
    for (const std::string& key : keys)
        prefs->SetInt(key, 0);
    std::int32_t value = 0;
    for (auto _ : state) {
        // 100 passes over 1,000 keys make the 100,000 calls reported below, and ++value gives a
        // key a different number on each pass.
        for (int repeat = 0; repeat < 100; ++repeat)
            for (const std::string& key : keys)
                prefs->SetInt(key, ++value);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(SetIntExistingKeys)->Unit(benchmark::kMillisecond);

// 100,000 SetInt, each creating a new key, no save.
void SetIntNewKeys(benchmark::State& state) {
    BenchFolder folder;
    const std::vector<std::string> keys = MakeKeys(100'000, "Spawned.Animal.");
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Engine::Prefs> prefs = Engine::SqlitePrefs::Open(folder.File("prefs.db"));
        state.ResumeTiming();
        for (const std::string& key : keys)
            prefs->SetInt(key, 1);
        benchmark::ClobberMemory();
        state.PauseTiming();
        // Closed by hand while the clock is stopped; left to the end of the loop body, the store
        // would be destroyed after timing resumes.
        prefs.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(SetIntNewKeys)->Unit(benchmark::kMillisecond);

} // namespace
