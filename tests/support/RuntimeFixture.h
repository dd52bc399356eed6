#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Engine::Testing {

/// Registers the types a test executable knows once per process (see RegisterTestTypes).
void RegisterTypesOnce();

/// The registration a test executable links in: the host's tests link the host's types only
/// (`tests/support/HostTestTypes.cpp`), the game's tests every type of the project
/// (`tests/support/game/GameTestTypes.cpp`).
void RegisterTestTypes();

/// A fresh runtime for each test: a manual clock, an in-memory store, a seeded random generator and a
/// captured log. Derive from it, or use it as a member.
class RuntimeFixture : public ::testing::Test {
public:
    RuntimeFixture();
    ~RuntimeFixture() override;

    /// Starts the runtime; `contentRoot` empty for a world built in code. Called by SetUp unless a test
    /// calls it first with content.
    void StartRuntime(const std::string& contentRoot = {});
    void SetUp() override;

    /// Runs `frames` frames of `dt` seconds.
    void Step(int frames = 1, float dt = 0.02f);

    Runtime& runtime() { return *runtime_; }
    ManualClock& clock() { return *clock_; }
    CaptureLogSink& log() { return log_; }

    CaptureLogSink log_;
    ManualClock* clock_ = nullptr;
    std::unique_ptr<Runtime> runtime_;
};

/// A temporary folder, removed with everything in it when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    /// Writes a file (creating folders) and returns its path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

/// The project's source folder (for the sample content).
std::filesystem::path SourceDir();

} // namespace Engine::Testing
