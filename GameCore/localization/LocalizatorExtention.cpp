/*
 * Forwards a key to the shared LocalizationManager and returns a fixed English failure text when
 * there is no manager to ask.
 */
#include "GameCore/localization/LocalizatorExtention.h"

#include "GameCore/localization/LocalizationManager.h"

namespace GameCore::LocalizatorExtention {

std::string localized(std::string_view str, bool debug) {
    LocalizationManager* manager = LocalizationManager::instance();
    return manager ? manager->Localize(str, debug)
                   : std::string(LocalizationManager::DefaultUndefinedTranslation);
}

} // namespace GameCore::LocalizatorExtention
