/*
 * Enters the experience types in the type registry, each under a qualified name. The names are
 * literals, so renaming a C++ class does not change the name it is registered under.
 */
#include "progression/experience/RegisterExperience.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/experience/AnalyticsCustomEvents.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceSlider.h"
#include "progression/experience/MissionMiniBoxExperianceAnimation.h"
#include "progression/experience/PlayerLevelTemplateSelector.h"

namespace QuestEngine {

void RegisterExperience(Engine::TypeRegistry& registry) {
    registry.Register<ExperienceController>("QuestEngine.ExperienceController");
    registry.Register<ExperienceSlider>("QuestEngine.ExperienceSlider");
    registry.Register<MissionMiniBoxExperianceAnimation>("QuestEngine.MissionMiniBoxExperianceAnimation");
    // The nested entry type has a registration of its own, next to the selector whose `_templates`
    // list is made of it.
    registry.Register<PlayerLevelTemplateSelector::TemplatesByLevel>(
        "QuestEngine.PlayerLevelTemplateSelector.TemplatesByLevel");
    registry.Register<PlayerLevelTemplateSelector>("QuestEngine.PlayerLevelTemplateSelector");
    registry.Register<AnalyticsCustomEvents>("QuestEngine.AnalyticsCustomEvents");
}

} // namespace QuestEngine
