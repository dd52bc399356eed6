/*
 * Records each offered text, then logs it and reports that nothing was presented.
 */
#include "engine/services/internal/LoggedShare.h"

#include "engine/log/Log.h"

namespace Engine {

bool LoggedShare::ShareText(const std::string& text) {
    shared_.push_back(text);
    Log::Info("Share (no share sheet on this platform): " + text);
    return false;
}

} // namespace Engine
