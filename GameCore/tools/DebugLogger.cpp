/*
 * Forwards messages to the engine log with this asset as the context object, and registers each
 * method as an operation taking one string.
 */
#include "GameCore/tools/DebugLogger.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace GameCore {

void DebugLogger::Log(std::string message) {
    Engine::Log::Info(message, this);
}

void DebugLogger::LogErrorColor(std::string message) {
    // Only the text is coloured; the entry keeps the Info level, unlike one from LogError.
    Engine::Log::Info(DebugStringExtensions::err(message), this);
}

void DebugLogger::LogError(std::string message) {
    Engine::Log::Error(message, this);
}

void DebugLogger::Describe(Engine::TypeBuilder<DebugLogger>& t) {
    t.Base<Engine::Asset>();
    t.Operation<std::string>("Log", &DebugLogger::Log);
    t.Operation<std::string>("LogErrorColor", &DebugLogger::LogErrorColor);
    t.Operation<std::string>("LogError", &DebugLogger::LogError);
}

} // namespace GameCore
