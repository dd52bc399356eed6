#include "engine/prefs/internal/DamagedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string_view>

namespace Engine {

namespace {

// SQLite's companions of a database file; they belong to its contents and must travel with it, since a
// stale write-ahead log beside a fresh file would be replayed into it.
constexpr std::string_view kCompanions[] = {"-wal", "-shm"};

constexpr int kMaxCandidates = 1000;

std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// Renames without replacing: 0 on success, otherwise the errno (EEXIST when `to` is taken).
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without atomic no-replace renames: check first. Only this process uses the folder.
    if (Exists(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool CandidateIsFree(const std::string& candidate) {
    if (Exists(candidate)) return false;
    for (std::string_view suffix : kCompanions)
        if (Exists(candidate + std::string(suffix))) return false;
    return true;
}

} // namespace

MovedFile MoveDamagedFileAside(const std::string& path, std::chrono::system_clock::time_point now) {
    const std::string base = path + ".damaged-" + UtcStamp(now);
    for (int counter = 1; counter <= kMaxCandidates; ++counter) {
        const std::string candidate = counter == 1 ? base : base + "-" + std::to_string(counter);
        if (!CandidateIsFree(candidate)) continue;
        const int error = RenameNoReplace(path, candidate);
        if (error == EEXIST) continue;
        if (error != 0)
            return {false, "",
                    "cannot rename '" + path + "' to '" + candidate + "': " + std::strerror(error)};
        for (std::string_view suffix : kCompanions) {
            const std::string from = path + std::string(suffix);
            if (!Exists(from)) continue;
            const std::string to = candidate + std::string(suffix);
            if (const int companionError = RenameNoReplace(from, to); companionError != 0)
                return {false, "",
                        "moved '" + path + "' to '" + candidate + "' but cannot rename '" + from + "' to '" +
                            to + "': " + std::strerror(companionError)};
        }
        return {true, candidate, ""};
    }
    return {false, "",
            "every name from '" + base + "' to '" + base + "-" + std::to_string(kMaxCandidates) +
                "' is taken"};
}

} // namespace Engine
