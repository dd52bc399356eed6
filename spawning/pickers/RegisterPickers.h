#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Brindle {

/// Registers the position pickers that content can create ("Brindle.SectorPositionPicker").
void RegisterPickers(Engine::TypeRegistry& registry);

} // namespace Brindle
