/*
 * Binds the HUD box, tutorial and distance types to the names under which the type registry knows
 * them.
 */
#include "missions/hud/RegisterHud.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/hud/ActionByDistance.h"
#include "missions/hud/DistanceAction.h"
#include "missions/hud/GameEventStep.h"
#include "missions/hud/MissionMiniBox.h"
#include "missions/hud/MissionMiniBoxTweenAimation.h"
#include "missions/hud/Step.h"
#include "missions/hud/TutorialButton.h"
#include "missions/hud/TutorialController.h"

namespace QuestEngine {

// The names are string literals, independent of the C++ identifiers: renaming a class leaves its
// registered name as it was, while editing a string changes the name that lookups must use.
void RegisterHud(Engine::TypeRegistry& registry) {
    registry.Register<MissionMiniBox>("QuestEngine.MissionMiniBox");
    registry.Register<MissionMiniBoxTweenAimation>("QuestEngine.MissionMiniBoxTweenAimation");
    registry.Register<TutorialButton>("QuestEngine.TutorialButton");
    registry.Register<Step>("QuestEngine.Step");
    registry.Register<GameEventStep>("QuestEngine.GameEventStep");
    registry.Register<GameEventListenerStep>("QuestEngine.GameEventListenerStep");
    registry.Register<TutorialController>("QuestEngine.TutorialController");
    // The enum's values are listed by hand as pairs of name and value, so a value added to Side
    // needs its own pair here.
    registry.RegisterEnum<ActionByDistance::Side>(
        "QuestEngine.ActionByDistance.Side",
        {{"Inside", ActionByDistance::Side::Inside}, {"Outside", ActionByDistance::Side::Outside}});
    registry.Register<ActionByDistance>("QuestEngine.ActionByDistance");
    registry.Register<DistanceAction>("QuestEngine.DistanceAction");
}

} // namespace QuestEngine
