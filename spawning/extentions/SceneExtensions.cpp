/*
 * Gives the spawning package its own names for scene helpers. Renaming, delayed actions and the
 * distance queries are passed straight on to the GameCore versions, while the hierarchy listings
 * are worked out here from the entity tree.
 */
#include "spawning/extentions/SceneExtensions.h"

#include "GameCore/tools/SceneExtensions.h"

namespace Brindle::Extentions::SceneExtensions {

void ReNameWithID(Engine::Object& object, std::string_view newName) {
    GameCore::SceneExtensions::ReNameWithID(object, newName);
}

Engine::RoutineHandle DelayAction(Engine::Component& component, float timeDelay,
                                  std::function<void()> action) {
    return GameCore::SceneExtensions::DelayAction(component, timeDelay, std::move(action));
}

Engine::Transform* FindNearWith(const std::vector<Engine::Transform*>& points,
                                const Engine::Transform* target) {
    return GameCore::SceneExtensions::FindNearWith(points, target);
}

float DistanceTo(const Engine::Transform& transform, const Engine::Transform& other) {
    return GameCore::SceneExtensions::DistanceTo(transform, other);
}

namespace {
// Adds each child before going down into it, which gives the pre-order: a start with children B
// and D, where B has a child C, yields B, C, D. The recursion goes as deep as the hierarchy.
void CollectDescendants(const Engine::Entity& entity, std::vector<Engine::Entity*>& found) {
    for (size_t i = 0; i < entity.childCount(); ++i) {
        Engine::Entity& child = entity.childAt(i);
        found.push_back(&child);
        CollectDescendants(child, found);
    }
}
} // namespace

std::vector<Engine::Entity*> GetAllChilds(const Engine::Entity& entity) {
    std::vector<Engine::Entity*> found;
    CollectDescendants(entity, found);
    return found;
}

std::vector<Engine::Transform*> GetAllChilds(const Engine::Transform& transform) {
    std::vector<Engine::Transform*> found;
    // Reuses the entity walk, so both overloads return the same order.
    for (Engine::Entity* child : GetAllChilds(transform.entity()))
        found.push_back(&child->transform());
    return found;
}

// Does not recurse: for children B and D, where B has a child C, only B and D are returned.
std::vector<Engine::Transform*> GetChilds(const Engine::Transform& transform) {
    std::vector<Engine::Transform*> found;
    const Engine::Entity& entity = transform.entity();
    for (size_t i = 0; i < entity.childCount(); ++i)
        found.push_back(&entity.childAt(i).transform());
    return found;
}

} // namespace Brindle::Extentions::SceneExtensions
