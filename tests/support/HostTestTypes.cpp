/*
 * Supplies RegisterTestTypes for executables whose tests use just the host's types.
 */
#include "RuntimeFixture.h"
#include "engine/HostTypes.h"

namespace Engine::Testing {

void RegisterTestTypes() {
    RegisterHostTypes();
}

} // namespace Engine::Testing
