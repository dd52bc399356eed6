#pragma once

namespace Engine {
class TypeRegistry;
}

namespace App {

/// Registers the program's own components (the bot).
void RegisterBot(Engine::TypeRegistry& registry);

} // namespace App
