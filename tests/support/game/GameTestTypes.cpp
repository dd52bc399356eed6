/*
 * Supplies RegisterTestTypes for executables whose tests need every project type.
 */
#include "RegisterAllTypes.h"
#include "RuntimeFixture.h"

namespace Engine::Testing {

void RegisterTestTypes() {
    RegisterAllTypes();
}

} // namespace Engine::Testing
