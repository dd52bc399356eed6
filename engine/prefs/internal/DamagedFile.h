#pragma once

#include <chrono>
#include <string>

namespace Engine {

/// Where a damaged file went, or why it could not be moved.
struct MovedFile {
    bool moved = false;
    std::string path;  // the new name of the file, when moved
    std::string error; // why it was not moved, otherwise
};

/// Moves the damaged database `path` out of the way, keeping it: renames it to
/// "<path>.damaged-<yyyyMMddTHHmmss of `now` in UTC>", or with "-2", "-3"... appended when that name is
/// taken, and moves its "-wal" and "-shm" companions along to the new name plus the same suffix. Never
/// replaces an existing file.
[[nodiscard]] MovedFile MoveDamagedFileAside(const std::string& path,
                                             std::chrono::system_clock::time_point now);

} // namespace Engine
