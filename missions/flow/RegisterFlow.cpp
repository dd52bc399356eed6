/*
 * Binds the types of the mission flow to the names under which the type registry knows them.
 */
#include "missions/flow/RegisterFlow.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/flow/AMission.h"
#include "missions/flow/AMissionController.h"
#include "missions/flow/AMonoTask.h"
#include "missions/flow/Arrow.h"
#include "missions/flow/EmptyMission.h"
#include "missions/flow/EmptyTask.h"
#include "missions/flow/GameEventIMission.h"
#include "missions/flow/GameEventITask.h"
#include "missions/flow/MissionsSystem.h"

namespace QuestEngine {

void RegisterFlow(Engine::TypeRegistry& registry) {
    // The names are plain strings, separate from the C++ identifiers: renaming a class does not
    // change its registered name.
    registry.Register<GameEventITask>("QuestEngine.GameEventITask");
    registry.Register<GameEventListenerITask>("QuestEngine.GameEventListenerITask");
    registry.Register<GameEventIMission>("QuestEngine.GameEventIMission");
    registry.Register<GameEventListenerIMission>("QuestEngine.GameEventListenerIMission");
    registry.Register<Arrow>("QuestEngine.Arrow");
    // AMonoTask is entered before EmptyTask, and AMission before EmptyMission, so each base
    // precedes the type that names it in its Describe. The interfaces ITask and IMission get no
    // entry of their own.
    registry.Register<AMonoTask>("QuestEngine.AMonoTask");
    registry.Register<EmptyTask>("QuestEngine.EmptyTask");
    registry.Register<AMission>("QuestEngine.AMission");
    registry.Register<EmptyMission>("QuestEngine.EmptyMission");
    registry.Register<AMissionController>("QuestEngine.AMissionController");
    registry.Register<MissionsSystem>("QuestEngine.MissionsSystem");
}

} // namespace QuestEngine
