#include "GameCore/tools/DebugLogSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

void DebugLogSettings::Describe(Engine::TypeBuilder<DebugLogSettings>& t) {
    t.Base<Engine::Asset>();
    t.Field("ComponentColor", &DebugLogSettings::ComponentColor);
    t.Field("AssetColor", &DebugLogSettings::AssetColor);
    t.Field("ActionColor", &DebugLogSettings::ActionColor);
    t.Field("ErrorColor", &DebugLogSettings::ErrorColor);
    t.Field("WarningColor", &DebugLogSettings::WarningColor);
}

} // namespace GameCore
