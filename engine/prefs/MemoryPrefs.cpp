/*
 * Saving only clears the list of pending changes; a store built with a failure reason keeps them
 * pending, so its Save() fails while there are any.
 */
#include "engine/prefs/MemoryPrefs.h"

#include "engine/log/Log.h"

namespace Engine {

std::unique_ptr<MemoryPrefs> MemoryPrefs::Unsaved(std::string reason) {
    auto prefs = std::make_unique<MemoryPrefs>();
    prefs->saveFailure_ = std::move(reason);
    return prefs;
}

bool MemoryPrefs::Save() {
    if (!saveFailure_.empty()) {
        if (HasPendingChanges()) Log::Error("Preferences not saved: " + saveFailure_);
        return !HasPendingChanges();
    }
    MarkSaved();
    return true;
}

} // namespace Engine
