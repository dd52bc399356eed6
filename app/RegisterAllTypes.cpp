#include "RegisterAllTypes.h"

#include "SampleComponents.h"
#include "engine/core/EngineTypes.h"

void RegisterAllTypes() {
    Engine::RegisterEngineTypes();
    Sample::RegisterSampleTypes();
}
