#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

/// Shared run-time helpers of the framework.
namespace GameCore::Tools {

/// Starts a routine on `component` that waits `seconds` of scaled time, then calls `action` when set.
/// The routine belongs to the component: deactivating or destroying its entity cancels it. On an
/// inactive entity nothing starts (the host logs it).
Engine::RoutineHandle DelayAction(Engine::Component& component, float seconds, std::function<void()> action);

/// Every transform below `transform` whose entity is active, depth first in hierarchy order; an entity
/// switched off is skipped with its whole subtree; `transform` itself is excluded.
[[nodiscard]] std::vector<Engine::Transform*> GetChilds(const Engine::Transform& transform);

/// Destroys the object (at the end of the frame) while a runtime runs; nothing otherwise.
void Destroy(Engine::Object* object);

/// Stores the flag in the preferences store as int 1 or 0.
void SetBool(std::string_view key, bool flag);
/// The stored flag: true only when the stored int is exactly 1; `defaultValue` when the key is absent.
[[nodiscard]] bool GetBool(std::string_view key, bool defaultValue = false);

} // namespace GameCore::Tools
