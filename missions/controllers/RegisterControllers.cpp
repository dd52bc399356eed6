/*
 * Enters three mission types and four controller types in the given registry, pairing each C++
 * type with a string id that starts with "QuestEngine.".
 */
#include "missions/controllers/RegisterControllers.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/controllers/ExporeMissonsController.h"
#include "missions/controllers/NeedMission.h"
#include "missions/controllers/NeedMissionController.h"
#include "missions/controllers/SideMission.h"
#include "missions/controllers/SideMissionController.h"
#include "missions/controllers/StoryMission.h"
#include "missions/controllers/StoryMissionController.h"

namespace QuestEngine {

// The ids are literals, so renaming a class leaves its id unchanged. AMission and
// AMissionController are not entered here; StoryMission, for one, names AMission as its base in
// its own Describe.
void RegisterControllers(Engine::TypeRegistry& registry) {
    registry.Register<StoryMission>("QuestEngine.StoryMission");
    registry.Register<SideMission>("QuestEngine.SideMission");
    registry.Register<NeedMission>("QuestEngine.NeedMission");
    registry.Register<StoryMissionController>("QuestEngine.StoryMissionController");
    registry.Register<SideMissionController>("QuestEngine.SideMissionController");
    registry.Register<NeedMissionController>("QuestEngine.NeedMissionController");
    registry.Register<ExporeMissonsController>("QuestEngine.ExporeMissonsController");
}

} // namespace QuestEngine
