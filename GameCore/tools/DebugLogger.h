#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace GameCore {

/// A data asset through which authored wiring writes to the log.
class DebugLogger final : public Engine::Asset {
public:
    /// Writes the message as an ordinary line.
    void Log(std::string message);
    /// Writes the message wrapped in the error colour, as an ordinary line.
    void LogErrorColor(std::string message);
    /// Writes the message as an error entry.
    void LogError(std::string message);

    static void Describe(Engine::TypeBuilder<DebugLogger>& t);
};

} // namespace GameCore
