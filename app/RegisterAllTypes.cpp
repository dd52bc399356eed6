#include "RegisterAllTypes.h"

#include "GameCore/GameCoreTypes.h"
#include "SampleComponents.h"
#include "damage/DamageTypes.h"
#include "engine/core/EngineTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/packages/PackageTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/services/ServiceTypes.h"
#include "engine/types/MediaTypes.h"
#include "meta/MetaTypes.h"
#include "missions/MissionTypes.h"
#include "progression/ProgressionTypes.h"
#include "spawning/SpawningTypes.h"

void RegisterAllTypes() {
    Engine::RegisterEngineTypes();
    Engine::RegisterMediaTypes();
    Engine::RegisterPhysicsTypes();
    Engine::RegisterNavigationTypes();
    Engine::RegisterPackageTypes();
    Engine::RegisterServiceTypes();
    GameCore::RegisterGameCoreTypes();
    DamageSystem::RegisterDamageTypes();
    QuestEngine::RegisterMissionTypes();
    QuestEngine::RegisterProgressionTypes();
    QuestEngine::RegisterMetaTypes();
    Brindle::RegisterSpawningTypes();
    Sample::RegisterSampleTypes();
}
