/*
 * Registers the debug text colours as reflected fields, whose starting values come from the member
 * initialisers in the class.
 */
#include "GameCore/tools/DebugLogSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

void DebugLogSettings::Describe(Engine::TypeBuilder<DebugLogSettings>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, ComponentColor);
    ENGINE_FIELD(t, AssetColor);
    ENGINE_FIELD(t, ActionColor);
    ENGINE_FIELD(t, ErrorColor);
    ENGINE_FIELD(t, WarningColor);
}

} // namespace GameCore
