#include "allies/AlliesTypes.h"

#include "allies/combat/RegisterCombat.h"
#include "engine/reflect/TypeRegistry.h"

namespace QuestEngine {

void RegisterAlliesTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterCombat(registry);
}

} // namespace QuestEngine
