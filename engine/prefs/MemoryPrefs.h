#pragma once

#include "engine/prefs/Prefs.h"

#include <memory>
#include <string>

namespace Engine {

/// A store that lives only in memory: for tests, and as the stand-in when no file can be used.
class MemoryPrefs final : public Prefs {
public:
    /// An empty store whose Save() always succeeds and keeps nothing beyond the process.
    MemoryPrefs() = default;

    /// An empty store standing in for one that could not be opened: every Save() logs an error with
    /// `reason` and returns false, so that callers never take the stand-in's writes for saved ones.
    [[nodiscard]] static std::unique_ptr<MemoryPrefs> Unsaved(std::string reason);

    bool Save() override;
    [[nodiscard]] std::string SaveProblem() const override { return saveFailure_; }

private:
    std::string saveFailure_; // empty for a store whose saves succeed
};

} // namespace Engine
