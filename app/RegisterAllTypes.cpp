#include "RegisterAllTypes.h"

#include "GameCore/GameCoreTypes.h"
#include "damage/DamageTypes.h"
#include "engine/HostTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "meta/MetaTypes.h"
#include "missions/MissionTypes.h"
#include "progression/ProgressionTypes.h"
#include "sample/RegisterSample.h"
#include "spawning/SpawningTypes.h"

void RegisterAllTypes() {
    Engine::RegisterHostTypes();
    GameCore::RegisterGameCoreTypes();
    DamageSystem::RegisterDamageTypes();
    QuestEngine::RegisterMissionTypes();
    QuestEngine::RegisterProgressionTypes();
    QuestEngine::RegisterMetaTypes();
    Brindle::RegisterSpawningTypes();
    Sample::RegisterSample(Engine::TypeRegistry::Instance());
}
