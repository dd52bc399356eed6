#include "progression/ProgressionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/stats/RegisterStats.h"

namespace QuestEngine {

void RegisterProgressionTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterStats(registry);
}

} // namespace QuestEngine
