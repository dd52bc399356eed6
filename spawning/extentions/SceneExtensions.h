#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <string_view>
#include <vector>

/// Scene helpers of the spawning package.
namespace Brindle::Extentions::SceneExtensions {

/// Renames the object "<newName><instance id>" ("Wolf-4242"); an empty or blank `newName` keeps the
/// current name as the base.
void ReNameWithID(Engine::Object& object, std::string_view newName = {});

/// The entity's first `T`, added when it has none.
template <class T>
T& GetOrAddComponent(Engine::Entity& entity) {
    if (T* found = entity.GetComponent<T>()) return *found;
    return *entity.AddComponent<T>();
}
template <class T>
T& GetOrAddComponent(Engine::Transform& transform) {
    return GetOrAddComponent<T>(transform.entity());
}
template <class T>
T& GetOrAddComponent(Engine::Component& component) {
    return GetOrAddComponent<T>(component.entity());
}

/// Runs `action` after `timeDelay` seconds of scaled time in a routine of `component` (stopped with
/// its entity).
Engine::RoutineHandle DelayAction(Engine::Component& component, float timeDelay,
                                  std::function<void()> action);

/// The point nearest to `target`, the first of equals; null for an empty list or no target. Missing
/// entries are skipped.
[[nodiscard]] Engine::Transform* FindNearWith(const std::vector<Engine::Transform*>& points,
                                              const Engine::Transform* target);

/// Metres between the world positions of two transforms.
[[nodiscard]] float DistanceTo(const Engine::Transform& transform, const Engine::Transform& other);

/// The object as a `T`: the object itself when it is one, otherwise, when it is an entity, its first
/// component that is one; null otherwise.
template <class T>
[[nodiscard]] T* GetInerfaceType(Engine::Object* object) {
    if (!object) return nullptr;
    if (T* direct = dynamic_cast<T*>(object)) return direct;
    if (auto* entity = dynamic_cast<Engine::Entity*>(object)) return entity->GetComponent<T>();
    return nullptr;
}

/// Every descendant in depth-first pre-order, the start itself excluded.
[[nodiscard]] std::vector<Engine::Transform*> GetAllChilds(const Engine::Transform& transform);
[[nodiscard]] std::vector<Engine::Entity*> GetAllChilds(const Engine::Entity& entity);
/// The direct children in sibling order.
[[nodiscard]] std::vector<Engine::Transform*> GetChilds(const Engine::Transform& transform);

} // namespace Brindle::Extentions::SceneExtensions
