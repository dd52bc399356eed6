#include "RegisterAllTypes.h"

#include "engine/core/EngineTypes.h"

void RegisterAllTypes() { Engine::RegisterEngineTypes(); }
