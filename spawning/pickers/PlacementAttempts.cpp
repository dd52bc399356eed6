/*
 * Logs one warning per run of failures; the flag stays set until a success clears it.
 */
#include "spawning/pickers/PlacementAttempts.h"

#include "engine/log/Log.h"

namespace Brindle {

void PlacementFailureLog::Failed(std::string_view message, const Engine::Object* context) {
    if (reported_) return;
    reported_ = true;
    Engine::Log::Warning(message, context);
}

} // namespace Brindle
