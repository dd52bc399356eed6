/*
 * Registers the localization types with the registry under fixed, qualified names. The three
 * record types held in the manager's lists go first, then the manager, then the label that uses
 * it.
 */
#include "GameCore/localization/RegisterLocalization.h"

#include "GameCore/localization/LocalizationManager.h"
#include "GameCore/localization/LocalizeTextLabel.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

void RegisterLocalization(Engine::TypeRegistry& registry) {
    registry.Register<LocalizationManager::LocalizationKey>("GameCore.LocalizationManager.LocalizationKey");
    registry.Register<LocalizationManager::LanguageItems>("GameCore.LocalizationManager.LanguageItems");
    registry.Register<LocalizationManager::UndefinedTranslation>(
        "GameCore.LocalizationManager.UndefinedTranslation");
    registry.Register<LocalizationManager>("GameCore.LocalizationManager");
    registry.Register<LocalizeTextLabel>("GameCore.LocalizeTextLabel");
}

} // namespace GameCore
