#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

/// Scene helpers used by the game components.
namespace GameCore::SceneExtensions {

/// As `Tools::DelayAction`: calls `action` after `seconds` of scaled time, cancelled with the entity.
Engine::RoutineHandle DelayAction(Engine::Component& component, float seconds, std::function<void()> action);

/// Metres between the world positions of two transforms.
[[nodiscard]] float DistanceTo(const Engine::Transform& a, const Engine::Transform& b);

/// The transform of the list nearest to the target's world position; ties go to the earlier element.
/// Null for an empty list or no target; missing (null or destroyed) entries are skipped.
[[nodiscard]] Engine::Transform* FindNearWith(const std::vector<Engine::Transform*>& list,
                                              const Engine::Transform* target);
[[nodiscard]] Engine::Transform* FindNearWith(const std::vector<Engine::Ref<Engine::Transform>>& list,
                                              const Engine::Transform* target);

/// Renames the object to `newName` (its current name when `newName` is empty or white space) followed
/// by its instance id: "Wolf" -> "Wolf-1234".
void ReNameWithID(Engine::Object& object, std::string_view newName = {});

} // namespace GameCore::SceneExtensions
