/*
 * Binds the seven taming components to string names in the registry passed in. Register is
 * instantiated once per class, so each class needs its header included above.
 */
#include "allies/taming/RegisterTaming.h"

#include "allies/taming/AgressionByPplayerStats.h"
#include "allies/taming/AllyAgent.h"
#include "allies/taming/AllyController.h"
#include "allies/taming/AllyHitRelay.h"
#include "allies/taming/AllyInfoPopup.h"
#include "allies/taming/AllyStatSetter.h"
#include "allies/taming/GenderAgePopup.h"
#include "engine/reflect/TypeRegistry.h"

namespace QuestEngine {

void RegisterTaming(Engine::TypeRegistry& registry) {
    // The names are plain strings that the compiler does not compare with the classes, so a
    // misspelt one would still build.
    registry.Register<AllyController>("QuestEngine.AllyController");
    registry.Register<AllyAgent>("QuestEngine.AllyAgent");
    registry.Register<AllyStatSetter>("QuestEngine.AllyStatSetter");
    registry.Register<AgressionByPplayerStats>("QuestEngine.AgressionByPplayerStats");
    registry.Register<AllyInfoPopup>("QuestEngine.AllyInfoPopup");
    registry.Register<GenderAgePopup>("QuestEngine.GenderAgePopup");
    registry.Register<AllyHitRelay>("QuestEngine.AllyHitRelay");
}

} // namespace QuestEngine
