/*
 * Builds, steps and tears down the runtime a test runs in, and gives tests temporary folders and
 * the path of the source tree. SetUp keeps a runtime that already exists, so content loaded
 * earlier by the test survives it.
 */
#include "RuntimeFixture.h"

#include "engine/prefs/MemoryPrefs.h"

#include <cstdlib>
#include <fstream>

namespace Engine::Testing {

void RegisterTypesOnce() {
    RegisterTestTypes();
}

RuntimeFixture::RuntimeFixture() {
    RegisterTypesOnce();
}

RuntimeFixture::~RuntimeFixture() {
    runtime_.reset();
}

void RuntimeFixture::StartRuntime(const std::string& contentRoot) {
    // The old runtime goes first, so two never exist side by side.
    runtime_.reset();
    auto clock = std::make_unique<ManualClock>(DateTime(2026, 3, 14, 9, 30, 0));
    // Taken before the move below empties `clock`; the options own the object from then on.
    clock_ = clock.get();
    Runtime::Options options;
    options.contentRoot = contentRoot;
    options.prefs = std::make_unique<MemoryPrefs>();
    options.clock = std::move(clock);
    // A fixed seed makes random choices repeat from run to run.
    options.seed = 12345;
    runtime_ = std::make_unique<Runtime>(std::move(options));
}

void RuntimeFixture::SetUp() {
    if (!runtime_) StartRuntime();
}

void RuntimeFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        runtime_->Step(dt);
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "aw-test-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so it needs the writable buffer of `pattern`.
    char* made = mkdtemp(pattern.data());
    path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("AW_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

} // namespace Engine::Testing
