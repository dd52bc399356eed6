/*
 * Makes the sector picker available to content by registering it under its type name.
 */
#include "spawning/pickers/RegisterPickers.h"

#include "engine/reflect/TypeRegistry.h"
#include "spawning/pickers/SectorPositionPicker.h"

namespace Brindle {

void RegisterPickers(Engine::TypeRegistry& registry) {
    registry.Register<SectorPositionPicker>("Brindle.SectorPositionPicker");
}

} // namespace Brindle
