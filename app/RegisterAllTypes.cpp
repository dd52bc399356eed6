#include "RegisterAllTypes.h"

#include "GameCore/GameCoreTypes.h"
#include "SampleComponents.h"
#include "damage/DamageTypes.h"
#include "engine/HostTypes.h"
#include "meta/MetaTypes.h"
#include "missions/MissionTypes.h"
#include "progression/ProgressionTypes.h"
#include "spawning/SpawningTypes.h"

void RegisterAllTypes() {
    Engine::RegisterHostTypes();
    GameCore::RegisterGameCoreTypes();
    DamageSystem::RegisterDamageTypes();
    QuestEngine::RegisterMissionTypes();
    QuestEngine::RegisterProgressionTypes();
    QuestEngine::RegisterMetaTypes();
    Brindle::RegisterSpawningTypes();
    Sample::RegisterSampleTypes();
}
