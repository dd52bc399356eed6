/*
 * Hands the path to the SQLite store, hiding its type.
 */
#include "engine/prefs/PrefsFile.h"

#include "engine/prefs/internal/SqlitePrefs.h"

namespace Engine {

std::unique_ptr<Prefs> OpenPrefsFile(const std::string& path) {
    return SqlitePrefs::Open(path);
}

} // namespace Engine
