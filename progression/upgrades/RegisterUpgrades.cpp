/*
 * Enters the upgrade window, pip and pad classes into the caller's registry, each under its
 * namespace and class name, with spellings such as UpdgradePad kept.
 */
#include "progression/upgrades/RegisterUpgrades.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/upgrades/UpdgradePad.h"
#include "progression/upgrades/UpdgradeSlot.h"
#include "progression/upgrades/UpgradeWindow.h"

namespace QuestEngine {

void RegisterUpgrades(Engine::TypeRegistry& registry) {
    registry.Register<UpgradeWindow>("QuestEngine.UpgradeWindow");
    registry.Register<UpdgradeSlot>("QuestEngine.UpdgradeSlot");
    registry.Register<UpdgradePad>("QuestEngine.UpdgradePad");
}

} // namespace QuestEngine
