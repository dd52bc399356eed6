/*
 * Calls the registration function of each module in a fixed sequence, from the host types up to
 * the bot. Only the bot's function is handed the registry instance.
 */
#include "RegisterAllTypes.h"

#include "GameCore/GameCoreTypes.h"
#include "allies/AlliesTypes.h"
#include "app/bot/RegisterBot.h"
#include "damage/DamageTypes.h"
#include "engine/HostTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "meta/MetaTypes.h"
#include "missions/MissionTypes.h"
#include "progression/ProgressionTypes.h"
#include "spawning/SpawningTypes.h"
#include "waypoints_tool/WaypointsToolTypes.h"
#include "world/WorldTypes.h"

void RegisterAllTypes() {
    // The host goes first because the game's components name host types such as Engine::Component
    // as their base.
    Engine::RegisterHostTypes();
    GameCore::RegisterGameCoreTypes();
    DamageSystem::RegisterDamageTypes();
    QuestEngine::RegisterMissionTypes();
    QuestEngine::RegisterProgressionTypes();
    QuestEngine::RegisterMetaTypes();
    QuestEngine::RegisterAlliesTypes();
    WaypointsSystemTool::RegisterWaypointsToolTypes();
    QuestEngine::RegisterWorldTypes();
    Brindle::RegisterSpawningTypes();
    App::RegisterBot(Engine::TypeRegistry::Instance());
}
