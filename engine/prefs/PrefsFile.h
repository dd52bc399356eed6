#pragma once

#include "engine/prefs/Prefs.h"

#include <memory>
#include <string>

namespace Engine {

/// Opens the preferences store kept in the SQLite file at `path`, creating the file and its missing
/// folders. Never fails hard: a damaged file is moved aside and a fresh store starts; when no file can be
/// used at `path` the error is logged and an in-memory store whose saves fail stands in.
[[nodiscard]] std::unique_ptr<Prefs> OpenPrefsFile(const std::string& path);

} // namespace Engine
